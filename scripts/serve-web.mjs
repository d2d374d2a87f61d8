#!/usr/bin/env node
// Serves the phone build's folder on localhost (a secure origin, so that the
// service worker installs) and prints the address to open.
//   node scripts/serve-web.mjs [FOLDER] [--port N]   (port 0: any free port)
import http from "node:http";
import fs from "node:fs";
import path from "node:path";

const args = process.argv.slice(2);
let root = "build-web/web";
let port = 8960;
for (let i = 0; i < args.length; i++) {
  if (args[i] === "--port") port = Number(args[++i]);
  else root = args[i];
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
  ".webmanifest": "application/manifest+json",
};

const server = http.createServer((req, res) => {
  let rel = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
  if (rel.endsWith("/")) rel += "index.html";
  const file = path.join(root, path.normalize(rel));
  if (!file.startsWith(root + path.sep)) {
    res.writeHead(403).end();
    return;
  }
  fs.readFile(file, (err, data) => {
    if (err) {
      res.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    res.writeHead(200, {
      "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache",
    });
    res.end(data);
  });
});

server.listen(port, "127.0.0.1", () => {
  const address = `http://localhost:${server.address().port}/`;
  console.log(`Lockout is served at ${address} (Ctrl-C stops it)`);
});
