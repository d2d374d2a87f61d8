#!/usr/bin/env node
// Serves the phone build's folder and prints every address to open: on this
// machine (localhost, a secure origin, so the service worker installs) and,
// when it listens on the network, the addresses a phone on the same network
// can open.
//   node scripts/serve-web.mjs [FOLDER] [--host H] [--port N] [--log]   (port 0: any free port)
// --log prints one line a request: "METHOD PATH STATUS".
// The defaults: 127.0.0.1 (this machine only) and port 8960.
// Every answer carries an ETag and a Last-Modified, so that a browser that
// already holds a file (the service worker's sw.js on a second visit) gets a
// bodiless 304 instead of the file again.
import crypto from "node:crypto";
import http from "node:http";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const args = process.argv.slice(2);
let root = "build-web/web";
let host = "127.0.0.1";
let port = 8960;
let log = false;
for (let i = 0; i < args.length; i++) {
  if (args[i] === "--port") port = Number(args[++i]);
  else if (args[i] === "--host") host = args[++i];
  else if (args[i] === "--log") log = true;
  else root = args[i];
}
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error(`serve-web: the port must be a whole number from 0 to 65535, not "${port}"`);
  process.exit(2);
}
root = path.resolve(root);
if (!fs.existsSync(path.join(root, "index.html"))) {
  console.error(`serve-web: ${root} has no index.html; build it first with: make web`);
  process.exit(1);
}

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8", ".json": "application/json; charset=utf-8",
  ".svg": "image/svg+xml", ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json", ".png": "image/png",
};

// A validator for one copy of a file: its size and time of change, plus the
// encoding, so that the gzip copy and the brotli copy are never taken for
// each other (nor for the plain file).
function etagOf(stat, encoding) {
  const h = crypto.createHash("sha1").update(`${stat.size}:${stat.mtimeMs}:${encoding || ""}`);
  return `"${h.digest("base64url").slice(0, 22)}"`;
}

// Whether the browser's copy is still good: If-None-Match wins over
// If-Modified-Since, as HTTP says.
function stillFresh(req, etag, mtime) {
  const match = req.headers["if-none-match"];
  if (match !== undefined)
    return match.split(",").map((t) => t.trim().replace(/^W\//, "")).some((t) => t === etag || t === "*");
  const since = Date.parse(req.headers["if-modified-since"] || "");
  return Number.isFinite(since) && Math.floor(mtime.getTime() / 1000) * 1000 <= since;
}

// The encodings the request accepts, by the name of their precompressed
// copy's suffix, best first ("br;q=0" and the like refuse one).
function accepted(header) {
  const offered = new Map();
  for (const part of String(header || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => /^\s*q=([0-9.]+)\s*$/.exec(p)).find(Boolean);
    offered.set(name, q ? Number(q[1]) : 1);
  }
  return [["br", ".br"], ["gzip", ".gz"]].filter(([name]) => (offered.get(name) ?? offered.get("*") ?? 0) > 0);
}

const server = http.createServer((req, res) => {
  if (log) res.on("finish", () => console.log(`${req.method} ${req.url} ${res.statusCode}`));
  let rel = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
  if (rel.endsWith("/")) rel += "index.html";
  const file = path.join(root, path.normalize(rel));
  if (!file.startsWith(root + path.sep)) {
    res.writeHead(403).end();
    return;
  }
  // A precompressed copy when the build wrote one and the browser takes it.
  const copy = accepted(req.headers["accept-encoding"]).find(([, suffix]) => fs.existsSync(file + suffix));
  const sent = copy ? file + copy[1] : file;
  fs.stat(sent, (statErr, stat) => {
    if (statErr || !stat.isFile()) {
      res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    const headers = {
      "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
      // Asked again every time, answered with a 304 while it is unchanged.
      "Cache-Control": "no-cache",
      ETag: etagOf(stat, copy && copy[0]),
      "Last-Modified": stat.mtime.toUTCString(),
    };
    if (fs.existsSync(file + ".gz") || fs.existsSync(file + ".br")) headers.Vary = "Accept-Encoding";
    if (stillFresh(req, headers.ETag, stat.mtime)) {
      res.writeHead(304, headers).end();
      return;
    }
    fs.readFile(sent, (err, data) => {
      if (err) {
        res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
        return;
      }
      headers["Content-Length"] = data.length;
      if (copy) headers["Content-Encoding"] = copy[0];
      res.writeHead(200, headers);
      res.end(req.method === "HEAD" ? undefined : data);
    });
  });
});

// The addresses of this machine that another device can reach, when the
// server listens on all of them or on one of them.
function networkAddresses(listening) {
  const all = listening === "0.0.0.0" || listening === "::";
  const found = [];
  for (const list of Object.values(os.networkInterfaces()))
    for (const a of list || []) {
      if (a.internal || (a.family !== "IPv4" && a.family !== 4)) continue;
      if (all || a.address === listening) found.push(a.address);
    }
  return found;
}

server.on("error", (err) => {
  if (err.code === "EADDRINUSE")
    console.error(`serve-web: port ${port} on ${host} is already in use (another "make web"?); ` +
                  `stop it or choose another port: make web PORT=8961`);
  else if (err.code === "EADDRNOTAVAIL" || err.code === "ENOTFOUND")
    console.error(`serve-web: this machine has no address ${host} to listen on`);
  else if (err.code === "EACCES")
    console.error(`serve-web: port ${port} needs more rights than this user has; choose one above 1023`);
  else console.error(`serve-web: cannot listen on ${host}:${port}: ${err.message}`);
  process.exit(1);
});

server.listen(port, host, () => {
  const p = server.address().port;
  const local = host === "127.0.0.1" || host === "localhost" || host === "0.0.0.0" || host === "::";
  console.log("Lockout is served (Ctrl-C stops it) at:");
  if (local) console.log(`  http://localhost:${p}/   on this machine`);
  for (const a of networkAddresses(host)) console.log(`  http://${a}:${p}/   from a phone on the same network`);
  if (host === "127.0.0.1" || host === "localhost")
    console.log("  (only this machine can open it; make web HOST=0.0.0.0 serves it to the network)");
});
