// The measuring half of scripts/bench-web-load: the page is served by
// scripts/serve-web.mjs behind a relay that counts every byte sent to the
// browser (headers too, the service worker's fetches too), and opened in a
// fresh browser under CPU and network throttling set through the DevTools
// protocol.
//   node bench-web-load.mjs WEB_FOLDER SERVER_SCRIPT
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import net from "node:net";
import path from "node:path";
import { chromium } from "playwright-core";

const [webDir, serverScript] = process.argv.slice(2);
const CPU_SLOWDOWN = 4;
const NETWORK = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 };

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [serverScript, webDir, "--port", "0"]);
    server.stdout.on("data", (d) => {
      const m = /http:\/\/localhost:(\d+)\//.exec(String(d));
      if (m) resolve({ server, port: Number(m[1]) });
    });
    server.stderr.on("data", (d) => process.stderr.write(d));
    server.on("exit", (code) => reject(new Error("the server stopped: " + code)));
  });
}

// A relay in front of the server that counts what reaches the browser.
function relay(port) {
  const counted = { bytes: 0 };
  const proxy = net.createServer((client) => {
    const upstream = net.connect(port, "127.0.0.1");
    client.pipe(upstream);
    upstream.on("data", (d) => { counted.bytes += d.length; });
    upstream.pipe(client);
    client.on("error", () => upstream.destroy());
    upstream.on("error", () => client.destroy());
  });
  return new Promise((resolve) => proxy.listen(0, "127.0.0.1", () => resolve({ proxy, counted, port: proxy.address().port })));
}

// What the build's files weigh compressed as this server sends them (the
// brotli copy if there is one, else the gzip one, else the file).
function compressedSize() {
  const sw = fs.readFileSync(path.join(webDir, "sw.js"), "utf8");
  const files = [...sw.matchAll(/\["\.\/([^"]*)", "[0-9a-f]+"\]/g)].map((m) => m[1] || "index.html");
  files.push("sw.js");
  return files.reduce((sum, f) => {
    const base = path.join(webDir, f);
    const pick = [".br", ".gz", ""].find((s) => fs.existsSync(base + s));
    return sum + fs.statSync(base + pick).size;
  }, 0);
}

async function throttled(context, page) {
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", NETWORK);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: CPU_SLOWDOWN });
}

async function visit(context, url) {
  const page = await context.newPage();
  await throttled(context, page);
  await page.goto(url);
  await page.waitForFunction(() => window.lockout && (window.lockout.ready || window.lockout.faults.length), null,
    { timeout: 120000 });
  const figures = await page.evaluate(() => {
    const paint = performance.getEntriesByType("paint").find((e) => e.name === "first-paint");
    return { paint: paint ? paint.startTime : NaN, menu: window.lockout.shownAt, faults: window.lockout.faults };
  });
  if (figures.faults.length) throw new Error("the page reports: " + figures.faults.join("; "));
  return { page, ...figures };
}

async function main() {
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  const { server, port: served } = await serve();
  const { counted, port, proxy } = await relay(served);
  const url = `http://localhost:${port}/`;
  const browser = await chromium.launch({ executablePath, headless: true });
  try {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
    });
    const first = await visit(context, url);
    // The first visit ends once the offline copy is complete.
    await first.page.evaluate(() => navigator.serviceWorker.ready);
    await first.page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 60000 });
    await first.page.waitForTimeout(1000);
    const firstBytes = counted.bytes;
    await first.page.close();

    counted.bytes = 0;
    const second = await visit(context, url);
    await second.page.waitForTimeout(2000);
    const secondBytes = counted.bytes;
    await second.page.close();

    const content = compressedSize();
    const kb = (n) => (n / 1024).toFixed(0) + " KB";
    console.log(`throttling: CPU ${CPU_SLOWDOWN}x slower, ${NETWORK.downloadThroughput * 8 / 1e6} Mbit/s, ` +
                `${NETWORK.latency} ms round trip`);
    console.log(`first paint:          ${first.paint.toFixed(0)} ms   (goal 1000 ms)`);
    console.log(`menu on show:         ${first.menu.toFixed(0)} ms   (goal 3000 ms)`);
    console.log(`first visit moved:    ${kb(firstBytes)}   (${(firstBytes / content).toFixed(2)} x the ` +
                `${kb(content)} of the game compressed; goal 1.2 x)`);
    console.log(`second visit moved:   ${kb(secondBytes)}   (${secondBytes} bytes; menu on show at ` +
                `${second.menu.toFixed(0)} ms)`);
  } finally {
    await browser.close();
    proxy.close();
    server.kill();
  }
}

main().catch((e) => {
  console.error("bench-web-load: " + (e.stack || e));
  process.exit(1);
});
