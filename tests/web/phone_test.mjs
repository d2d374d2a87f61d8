// The phone build in Debian's chromium, on a phone-sized landscape page with
// touch: Level 1 is chosen from the menu and played from its hub to its win
// by taps at the places the game reports for its pieces and buttons, the
// progress survives a reload, the offline copy starts the game with the
// network off, a second visit costs a 304 at most, and the budgets hold. At
// phone sizes, in English and Chinese, every control takes taps over a
// thumb's square beside a scene as tall as the screen, the screen is drawn
// to its edges, and no text is too small to read. Taps answer on release, a
// fresh window takes no tap for a moment, and the browser's back is the
// game's back.
//   node phone_test.mjs WEB_FOLDER LEVEL_SCRIPT OUT_FOLDER SERVER_SCRIPT
// (scripts/test-web runs it with playwright-core installed beside it).
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";
import { chromium } from "playwright-core";

const [webDir, scriptFile, outDir, serverScript] = process.argv.slice(2);
const KB = 1024;
const CODE_BUDGET = 1024 * KB;   // JavaScript and WebAssembly, compressed
const SHOW_BUDGET_MS = 500;      // navigation to the first screen (the menu) on show

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures++;
}

// The server's log of requests, one "METHOD PATH STATUS" a line.
const served = [];

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(process.execPath, [serverScript, webDir, "--port", "0", "--log"]);
    let pending = "";
    server.stdout.on("data", (d) => {
      pending += String(d);
      const lines = pending.split("\n");
      pending = lines.pop();
      for (const line of lines) if (/^[A-Z]+ \S+ \d{3}$/.test(line)) served.push(line);
      const m = /http:\/\/localhost:\d+\//.exec(String(d));
      if (m) resolve({ server, url: m[0] });
    });
    server.stderr.on("data", (d) => process.stderr.write(d));
    server.on("exit", (code) => reject(new Error("the server stopped: " + code)));
  });
}

async function ready(page) {
  await page.waitForFunction(() => window.lockout && (window.lockout.ready || window.lockout.faults.length), null,
    { timeout: 20000 });
  const faults = await page.evaluate(() => window.lockout.faults);
  if (faults.length) throw new Error("the page reports: " + faults.join("; "));
}

const view = (page) => page.evaluate(() => window.lockout.view);
const where = (page, what) => page.evaluate((w) => window.lockout.where(w), what);

// A window takes no tap in its first moment: a player's next tap comes after it.
const FRESH_MS = 450;
const settle = (page) =>
  page.waitForFunction((ms) => performance.now() - window.lockout.windowAt >= ms, FRESH_MS, { timeout: 5000 });

// Every tap area the walkthroughs' taps reached, in stage units.
const tapped = [];

async function tapAt(page, p, what) {
  if (!p) throw new Error(`nothing to tap for "${what}"`);
  await settle(page);
  if (p.w !== undefined) tapped.push({ what, w: p.w, h: p.h });
  const at = await page.evaluate(([x, y]) => window.lockout.toPage(x, y), [p.x, p.y]);
  await page.touchscreen.tap(at.x, at.y);
}

// Taps a held item in the bar, turning the bar's pages until it shows; an
// item already selected (its place's second frame) is left as it is when
// `unlessSelected`, since a tap on it would show it large.
async function tapItem(page, item, unlessSelected = false) {
  for (let turn = 0; turn < 6; turn++) {
    const p = await where(page, "item " + item);
    if (p && unlessSelected && p.frame === 2) return;
    if (p) return tapAt(page, p, "item " + item);
    let pager = null;
    for (let k = 1; k <= 12 && !pager; k++) {
      const slot = await where(page, "slot" + k);
      if (slot && slot.frame === 3) pager = slot;
    }
    if (!pager) break;
    await tapAt(page, pager, "the bar's next page");
  }
  throw new Error(`item ${item} is not in the bar`);
}

// Taps room n's button in the level choice and waits for the room, which
// shows as soon as its art is here.
async function openRoom(page, n) {
  await tapAt(page, await where(page, "lv" + n), "lv" + n);
  await page.waitForFunction((k) => window.lockout.view.level === k, n, { timeout: 10000 })
    .catch(() => { throw new Error(`room ${n} did not open (${page.url()})`); });
}

// Back to the level choice by the bar's menu button, reading through any
// bubble of the first room's welcome (it opens a moment after the room).
async function leaveRoom(page) {
  for (let i = 0; i < 80; i++) {
    const v = await view(page);
    if (v.window === "levels") return;
    if (v.bubble) await tapAt(page, await where(page, "bubble"), "bubble");
    else if (v.window === "level") await tapAt(page, await where(page, "menu"), "the bar's menu");
    await page.waitForTimeout(50);
  }
  throw new Error("the bar's menu does not lead back to the level choice");
}

// A request that the test lets through only when told, as a slow network
// that has not sent a room's art yet.
async function hold(context, pattern) {
  const held = { release: null };
  held.done = new Promise((resolve) => { held.release = resolve; });
  await context.route(pattern, async (route) => { await held.done; await route.continue(); });
  return held;
}

// The player's progress as an earlier visit left it.
async function withRoomsWon(context, won) {
  await context.addInitScript((w) => {
    if (!localStorage.getItem("lockout.store"))
      localStorage.setItem("lockout.store", JSON.stringify({ progress: { won: w } }));
  }, won);
}

const words = (page) => page.textContent("#pieces");

// The walkthrough's commands, done as a player does them: by taps. `first`
// is the number of the script's lines played before these.
async function play(page, lines, scriptName = path.basename(scriptFile), first = 0) {
  for (const [n, raw] of lines.entries()) {
    const w = raw.trim().split(/\s+/);
    if (!w[0] || w[0].startsWith("#")) continue;
    const where_ = `${scriptName}:${first + n + 1}: ${raw.trim()}`;
    try {
      if (w[0] === "level") {
        // As a player: the menu's level choice, then the level's button.
        await tapAt(page, await where(page, "levels"), "levels");
        await openRoom(page, Number(w[1]));
        const v = await view(page);
        if (v.level !== Number(w[1]) || v.scene !== 0) throw new Error(`the hub of level ${w[1]} is not on show`);
        await page.screenshot({ path: path.join(outDir, `level${w[1]}-hub.png`) });
      } else if (w[0] === "wait") {
        // Real time runs in the page: the next command waits for what it needs.
      } else if (w[0] === "next") {
        await page.waitForFunction(() => window.lockout.view.bubble, null, { timeout: 5000 });
        for (let i = 0; i < 40 && (await view(page)).bubble; i++) {
          await tapAt(page, await where(page, "bubble"), "bubble");
          // A bubble closes on a timer of the game: give the page its frame.
          await page.waitForTimeout(20);
        }
        if ((await view(page)).bubble) throw new Error("the bubble does not close");
      } else if (w[0] === "press" && w.length === 2) {
        await tapAt(page, await where(page, w[1]), w[1]);
      } else if (w[0] === "press" && w[2] === "until") {
        for (let i = 0; ; i++) {
          const p = await where(page, w[1]);
          // A piece that the tap setting it right took away (a solved lock) is done.
          if (!p && i > 0) break;
          if (!p) throw new Error(`no ${w[1]} on show`);
          const reached = w[3] === "frame" ? p.frame === (w[4] === "last" ? p.frames : Number(w[4]))
                                           : Math.round(p.rotation) === Number(w[4]);
          if (reached) break;
          if (i === 50) throw new Error(`${w[1]} did not reach ${w[3]} ${w[4]}`);
          await tapAt(page, p, w[1]);
        }
      } else if (w[0] === "back") {
        await tapAt(page, await where(page, "back"), "back");
      } else if (w[0] === "select") {
        await tapItem(page, w[1]);
      } else if (w[0] === "combine") {
        // As a player: one item, then the other.
        await tapItem(page, w[1], true);
        await tapItem(page, w[2]);
      } else {
        throw new Error("the browser test cannot do this command");
      }
    } catch (e) {
      throw new Error(`${where_}: ${e.message}`);
    }
  }
}

// --- controls a thumb can hit ---------------------------------------------------

const THUMB_PX = 44;
const INSET_PX = 10;

const touch = (page, x, y) => settle(page).then(() => page.touchscreen.tap(x, y)).then(() => page.waitForTimeout(60));

// The points 10 px inside each edge of a tap area: the middle of each edge
// and each corner.
function insetPoints(c) {
  const cx = (c.left + c.right) / 2, cy = (c.top + c.bottom) / 2;
  const l = c.left + INSET_PX, r = c.right - INSET_PX, t = c.top + INSET_PX, b = c.bottom - INSET_PX;
  return [[l, cy], [r, cy], [cx, t], [cx, b], [l, t], [r, t], [l, b], [r, b]];
}

// Every control of the window on top (or of the level's bar): its tap area
// is at least a thumb's square, a tap 10 px inside any edge reaches it and
// one just outside does not. Prints the smallest area; returns the controls.
async function checkControls(page, label) {
  const controls = await page.evaluate(() => window.lockout.controls());
  const bad = [];
  for (const c of controls) {
    const w = c.right - c.left, h = c.bottom - c.top;
    if (w < THUMB_PX || h < THUMB_PX) bad.push(`${c.name} is ${w.toFixed(1)}x${h.toFixed(1)} px`);
    const reached = await page.evaluate((pts) => pts.map(([x, y]) => window.lockout.hit(x, y)), insetPoints(c));
    if (reached.some((r) => r !== c.name)) bad.push(`${c.name}: taps 10 px inside reach ${reached.join("/")}`);
    const cx = (c.left + c.right) / 2, cy = (c.top + c.bottom) / 2;
    const outside = [[c.left - 2, cy], [c.right + 2, cy], [cx, c.top - 2], [cx, c.bottom + 2]];
    const beyond = await page.evaluate((pts) => pts.map(([x, y]) => window.lockout.hit(x, y)), outside);
    if (beyond.includes(c.name)) bad.push(`${c.name} takes taps beyond the area measured`);
  }
  const least = controls.reduce((m, c) => Math.min(m, c.right - c.left, c.bottom - c.top), Infinity);
  console.log(`     ${label}: ${controls.length} controls, the smallest tap area side ${least.toFixed(1)} px`);
  check(controls.length > 0 && bad.length === 0, `${label}: every control takes a thumb${bad.length ? " (" + bad.join("; ") + ")" : ""}`);
  return controls;
}

// A real tap 10 px inside the top left corner of a control's tap area.
async function tapInside(page, name) {
  const c = (await page.evaluate(() => window.lockout.controls())).find((k) => k.name === name);
  if (!c) throw new Error(`no control "${name}" on show`);
  await touch(page, c.left + INSET_PX, c.top + INSET_PX);
}

async function waitWindow(page, name) {
  return page.waitForFunction((n) => window.lockout.view.window === n, name, { timeout: 5000 }).then(() => true, () => false);
}

// The sound controls drawn on the screen: every piece named "sound" on show
// (the menu's, the settings', the room's bar), shaded or not.
const soundControls = (page) => page.evaluate(() =>
  Array.from(document.querySelectorAll("#pieces [data-piece=sound]"))
    .filter((w) => !w.closest("[display=none]") && w.getBoundingClientRect().width > 0).length);

// The smallest text drawn by the shell's screens and the room's bar, in CSS
// px, with its words.
const smallestText = (page) => page.evaluate(() => {
  let least = { px: Infinity, text: "" };
  for (const t of document.querySelectorAll("#pieces text")) {
    const doc = t.closest("[data-doc]");
    if (!doc || !doc.dataset.doc.startsWith("/assets/art/ui/") || t.closest("[display=none]")) continue;
    if (!t.textContent.trim() || t.getBoundingClientRect().width === 0) continue;
    const px = parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a;
    if (px < least.px) least = { px, text: t.textContent.trim() };
  }
  return least;
});

// Columns of the screenshot that are black from top to bottom: what the
// screen would show beside a letterboxed game.
async function blackColumns(page) {
  const png = (await page.screenshot({ scale: "css" })).toString("base64");
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = "data:image/png;base64," + data;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    let black = 0;
    for (let x = 0; x < c.width; x++) {
      let dark = true;
      for (let y = 0; y < c.height && dark; y++) {
        const i = (y * c.width + x) * 4;
        dark = px[i] <= 12 && px[i + 1] <= 12 && px[i + 2] <= 12;
      }
      if (dark) black++;
    }
    return { black, width: c.width };
  }, png);
}

// The topmost named piece drawn at a point of the page.
const pieceAt = (page, x, y) => page.evaluate(([px, py]) => {
  const el = document.elementFromPoint(px, py);
  const wrap = el && el.closest("[data-piece]");
  return wrap ? wrap.dataset.piece : "";
}, [x, y]);

async function thumbSizes(browser, url, outDir, width, height, locale) {
  const tag = `${width}x${height}-${locale.slice(0, 2)}`;
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale,
  });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await ready(page);
    const shot = (name) => page.screenshot({ path: path.join(outDir, `${tag}-${name}.png`) });
    const top = await page.evaluate(() => window.lockout.toPage(0, 0));
    const bottom = await page.evaluate(() => window.lockout.toPage(0, 640));
    const stageLeft = top.x, stageRight = (await page.evaluate(() => window.lockout.toPage(960, 0))).x;
    check(Math.abs(top.y) < 0.5 && Math.abs(bottom.y - height) < 0.5,
      `${tag}: the stage takes the screen's whole height (${(bottom.y - top.y).toFixed(1)} of ${height} px, ` +
      `${(stageRight - stageLeft).toFixed(0)} px wide)`);
    await shot("menu");
    await checkControls(page, `${tag} menu`);
    // The whole screen: no black beside the game, and what is drawn readable.
    const screenLooks = async (where) => {
      const cols = await blackColumns(page);
      check(cols.black === 0, `${tag} ${where}: drawn to the screen's edges (${cols.black} black columns of ${cols.width})`);
      const text = await smallestText(page);
      check(text.px >= 12, `${tag} ${where}: no text under 12 px (smallest "${text.text}" at ${text.px.toFixed(1)} px)`);
      const sounds = await soundControls(page);
      check(sounds === 1, `${tag} ${where}: one sound control on the screen (${sounds})`);
    };
    await screenLooks("menu");

    await tapInside(page, "settings");
    check(await waitWindow(page, "settings"), `${tag}: a tap inside the settings button's edge opens the settings`);
    await checkControls(page, `${tag} settings`);
    await screenLooks("settings");
    await shot("settings");
    await tapInside(page, "close");
    check(await waitWindow(page, "menu"), `${tag}: a tap inside the close button's edge closes the settings`);

    await tapInside(page, "levels");
    check(await waitWindow(page, "levels"), `${tag}: a tap inside the levels button's edge opens the room choice`);
    await checkControls(page, `${tag} room choice`);
    await shot("levels");
    await tapInside(page, "lv1");
    await page.waitForFunction(() => window.lockout.view.bubble, null, { timeout: 5000 });
    await shot("bubble");
    await checkControls(page, `${tag} room`);
    await screenLooks("room");
    const advance = async () => {
      for (let i = 0; i < 40 && (await view(page)).bubble; i++) {
        await tapAt(page, await where(page, "bubble"), "bubble");
        await page.waitForTimeout(20);
      }
    };
    await advance();
    // Away from the hub the back control shows; the next bubble's speaker
    // stands in the scene's corner, not over it.
    await tapAt(page, await where(page, "goto3"), "goto3");
    await page.waitForFunction(() => window.lockout.view.bubble, null, { timeout: 5000 });
    await shot("bubble-back");
    const back = (await page.evaluate(() => window.lockout.controls())).find((c) => c.name === "back");
    const backDrawn = back && await pieceAt(page, (back.left + back.right) / 2, (back.top + back.bottom) / 2);
    check(backDrawn === "back", `${tag}: with a bubble open the back control is drawn uncovered (${backDrawn})`);
    await advance();
    await checkControls(page, `${tag} room away from the hub`);
    await tapInside(page, "back");
    check((await view(page)).scene === 0, `${tag}: a tap inside the back control's edge goes back`);

    const soundWas = (await view(page)).sound;
    await tapInside(page, "sound");
    check((await view(page)).sound === !soundWas, `${tag}: a tap inside the bar's sound button turns the sound`);
    await tapInside(page, "sound");

    await tapInside(page, "hint");
    check(await waitWindow(page, "hints"), `${tag}: a tap inside the hint button's edge opens the hints`);
    await checkControls(page, `${tag} hints`);
    await screenLooks("hints");
    await tapInside(page, "buy");
    await page.waitForTimeout(100);
    // The second tip's label, the longest, fits its button with room to spare.
    const fit = await page.evaluate(() => {
      const shown = (name) => Array.from(document.querySelectorAll(`[data-piece=${name}]`))
        .filter((w) => w.getAttribute("display") !== "none").pop();
      const label = shown("buyLabel"), button = shown("buy");
      const l = label.getBoundingClientRect(), b = button.getBoundingClientRect();
      return { text: label.textContent, left: l.left - b.left, right: b.right - l.right, width: b.width };
    });
    check(fit.left >= 12 && fit.right >= 12,
      `${tag}: "${fit.text}" fits its button with room to spare (${fit.left.toFixed(0)} and ${fit.right.toFixed(0)} px of ${fit.width.toFixed(0)})`);
    await shot("hints");
    await tapInside(page, "close");
    check(await waitWindow(page, "level"), `${tag}: a tap inside the hints' close button's edge closes them`);
    await tapInside(page, "menu");
    check(await waitWindow(page, "levels"), `${tag}: a tap inside the menu button's edge leaves the room`);
    await tapInside(page, "back");
    check(await waitWindow(page, "menu"), `${tag}: a tap inside the room choice's back button's edge goes to the menu`);
    const a = await page.evaluate(() => window.lockout.toPage(0, 0)), b = await page.evaluate(() => window.lockout.toPage(100, 0));
    return (b.x - a.x) / 100;
  } finally {
    await context.close();
  }
}

function compressedSize(files) {
  return files.reduce((sum, f) => sum + zlib.gzipSync(fs.readFileSync(path.join(webDir, f)), { level: 9 }).length, 0);
}

// A store that has to be set aside: what could be read is written at once,
// so that a reload before any room keeps it and sets nothing more aside. With
// the storage full the aside cannot be made: the store is left whole and
// nothing is saved over it, until there is room again.
async function storeSetAside(browser, url) {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
  // A storage that refuses every write while the test says it is full.
  await context.addInitScript(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (this === window.localStorage && window.sessionStorage.getItem("full") === "1")
        throw new DOMException("the quota is used up", "QuotaExceededError");
      return setItem.call(this, key, value);
    };
  });
  const page = await context.newPage();
  await page.goto(url);
  await ready(page);
  const stored = () => page.evaluate(() => localStorage.getItem("lockout.store"));
  const asides = () => page.evaluate(() =>
    Object.keys(localStorage).filter((k) => /^lockout[.]store[.]aside[.][0-9-]+$/.test(k)).map((k) => localStorage.getItem(k)));
  const start = async () => { await page.reload(); await ready(page); };

  const wrongShape = '{"progress":{"won":[1.0,2.0]},"tipsNum":9}';
  await page.evaluate((t) => { localStorage.clear(); localStorage.setItem("lockout.store", t); }, wrongShape);
  await start();
  check((await view(page)).window === "notice", "a store of the wrong shape is told");
  const salvaged = await stored();
  check(salvaged !== null && JSON.parse(salvaged).tipsNum === 9, "what could be read is written at once");
  for (let i = 0; i < 3; i++) await start();
  check((await view(page)).window === "menu", "a store set aside is told once, not at every start");
  const kept = await asides();
  check(kept.length === 1 && kept[0] === wrongShape, "the store is set aside once, whole");
  check(JSON.parse(await stored()).tipsNum === 9, "the salvaged tips outlive reloads");

  const unreadable = "{this is no store";
  await page.evaluate((t) => {
    localStorage.clear();
    localStorage.setItem("lockout.store", t);
    sessionStorage.setItem("full", "1");
  }, unreadable);
  await start();
  // The message is drawn a line at a time: its words are read without the breaks.
  const told = (await words(page)).replace(/\s+/g, "");
  check((await view(page)).window === "notice" && told.includes("nothingissavedoverit"),
    "with the storage full, the player is told that the store is left and nothing saved over it");
  await page.screenshot({ path: path.join(outDir, "store-left-in-place.png") });
  // A save: the notices read, the menu's sound turned.
  const save = async () => {
    for (let i = 0; i < 5 && (await view(page)).window === "notice"; i++) {
      await tapAt(page, await where(page, "ok"), "the notice's OK");
      await page.waitForTimeout(100);
    }
    await tapAt(page, await where(page, "sound"), "the menu's sound");
    await page.waitForTimeout(100);
  };
  await save();
  check(await stored() === unreadable, "with the storage full, a save leaves the unreadable store whole");
  await page.evaluate(() => sessionStorage.setItem("full", "0"));
  await save();
  const after = await asides();
  const now = await stored();
  check(after.length === 1 && after[0] === unreadable, "once there is room, the next save sets the store aside first");
  check(now !== null && JSON.parse(now).sound !== undefined, "and then writes the game's own store");
  await context.close();
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  const { server, url } = await serve();
  const browser = await chromium.launch({ executablePath, headless: true });
  try {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: "en-US",
    });
    const page = await context.newPage();
    page.on("console", (m) => { if (m.type() === "error" || m.type() === "warning") console.log("page: " + m.text()); });
    page.on("pageerror", (e) => { console.log("page error: " + e.message); failures++; });

    // The time to the menu is taken on a fresh page of a browser that is
    // already running: a phone's browser is started before the game is.
    const first = await context.newPage();
    await first.goto(url + "index.html?warm-up");
    await ready(first);
    await first.close();
    const fresh = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
    const timed = await fresh.newPage();
    await timed.goto(url);
    await ready(timed);
    const shownAt = await timed.evaluate(() => window.lockout.shownAt);
    const marks = await timed.evaluate(() => window.lockout.marks);
    await fresh.close();

    // On a slow network the loading view is painted before the game's code
    // has come, counts the bytes as they come, and goes when the menu shows.
    const slow = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
    let letWasmGo;
    const wasmHeld = new Promise((resolve) => { letWasmGo = resolve; });
    await slow.route("**/lockout.wasm", async (route) => { await wasmHeld; await route.continue(); });
    const slowPage = await slow.newPage();
    await slowPage.goto(url);
    await slowPage.waitForFunction(() => document.querySelector("#loading .count").textContent.includes("MB"), null,
      { timeout: 10000 }).catch(() => {});
    const loadingShown = await slowPage.isVisible("#loading");
    const counted = await slowPage.textContent("#loading .count");
    await slowPage.screenshot({ path: path.join(outDir, "loading.png") });
    check(loadingShown && !(await slowPage.evaluate(() => window.lockout.ready)),
      "the loading view shows before the menu");
    check(/^[0-9.]+ \/ [0-9.]+ MB$/.test(counted) && !counted.startsWith("0.0 "),
      `the loading view counts the bytes that came (${counted})`);
    letWasmGo();
    await ready(slowPage);
    check(!(await slowPage.isVisible("#loading")), "the loading view goes when the menu shows");
    await slow.close();

    // A first start in a Chinese browser speaks Chinese; an English one English.
    const han = /[\u4e00-\u9fff]/;
    const zh = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, locale: "zh-CN" });
    const zhPage = await zh.newPage();
    await zhPage.goto(url);
    await ready(zhPage);
    check(han.test(await zhPage.textContent("#pieces")), "a Chinese browser gets the menu in Chinese");
    await zhPage.screenshot({ path: path.join(outDir, "menu-zh.png") });
    await zh.close();

    await page.goto(url);
    await ready(page);
    // Only the code and the shell's art come before the menu; the rooms' art
    // comes after it, nearest room first.
    await page.waitForFunction(() => Object.keys(window.lockout.artCame).length === 15, null, { timeout: 20000 })
      .catch(() => {});
    const packs = await page.evaluate(() => ({
      shownAt: window.lockout.shownAt,
      fetched: performance.getEntriesByType("resource").filter((e) => /\.pack$/.test(e.name))
        .map((e) => [e.name.split("/").pop(), e.startTime]),
    }));
    const rooms = packs.fetched.filter(([n]) => n.startsWith("level"));
    const shellPack = packs.fetched.find(([n]) => n === "shell.pack");
    check(shellPack && shellPack[1] < packs.shownAt, "the shell's art is fetched before the menu shows");
    check(rooms.length === 15 && rooms.every(([, at]) => at >= packs.shownAt),
      `every room's art is fetched after the menu shows (${rooms.length} rooms)`);
    check(rooms.length > 0 && rooms.sort((a, b) => a[1] - b[1])[0][0] === "level1.pack",
      "the first room not won comes first");
    check(!han.test(await page.textContent("#pieces")), "an English browser gets the menu in English");
    check((await view(page)).window === "menu", "the page opens on the menu");
    await page.screenshot({ path: path.join(outDir, "menu.png") });

    const code = compressedSize(["lockout.js", "lockout.wasm", "app.js"]);
    console.log(`     JavaScript and WebAssembly: ${(code / KB).toFixed(0)} KB compressed (budget ${CODE_BUDGET / KB} KB)`);
    check(code < CODE_BUDGET, "the code is under its size budget");
    console.log(`     the menu was on show ${shownAt.toFixed(0)} ms after navigation (budget ${SHOW_BUDGET_MS} ms)`);
    console.log("     on the way (ms): " + Object.entries(marks).map(([k, v]) => `${k} ${v.toFixed(0)}`).join(", "));
    if (process.env.LOCKOUT_TIME_BUDGETS) check(shownAt < SHOW_BUDGET_MS, "the menu shows within its time budget");

    // Every tap is answered: a ripple where it lands, and on the exit's lock
    // tapped with nothing held, the dim ripple of "nothing happens" and its cue.
    const lines = fs.readFileSync(scriptFile, "utf8").split("\n");
    const welcome = lines.findIndex((l) => l.trim() === "next") + 1;
    await play(page, lines.slice(0, welcome));
    await page.evaluate(() => {
      window.ripplesSeen = [];
      new MutationObserver((changes) => {
        for (const c of changes)
          for (const n of c.addedNodes)
            if (n.nodeType === 1 && n.matches(".ripple")) {
              // The ring is drawn again each frame: one entry per tap.
              const seen = n.getAttribute("class") + " " + n.dataset.tap;
              if (!window.ripplesSeen.includes(seen)) window.ripplesSeen.push(seen);
            }
      }).observe(document.getElementById("pieces"), { childList: true, subtree: true });
    });
    const ripples = () => page.evaluate(() => window.ripplesSeen);
    // The bubble's last tap may still ripple: the taps here are the next two.
    const before = await page.evaluate(() => window.lockout.taps.length);
    await tapAt(page, await where(page, "goto4"), "goto4");
    await page.waitForFunction((n) => window.lockout.taps.length > n, before, { timeout: 5000 });
    const [serial] = await page.evaluate(() => window.lockout.taps.slice(-1).map((t) => t.serial));
    const rippled = await page.waitForFunction((s) => window.ripplesSeen.includes("ripple " + s), serial,
      { timeout: 5000 }).then(() => true, () => false);
    check(rippled, "a tap that opens a view ripples where it lands");
    await tapAt(page, await where(page, "clickZone"), "clickZone");
    await page.waitForFunction((s) => window.ripplesSeen.some((r) => r.endsWith(" " + s)), serial + 1,
      { timeout: 5000 }).catch(() => {});
    await page.screenshot({ path: path.join(outDir, "nothing-happens.png") });
    const locked = (await ripples()).find((r) => r.endsWith(" " + (serial + 1)));
    // The exit's lock is drawn locked: its dim ripple carries the padlock.
    check(locked === `ripple nothing locked ${serial + 1}`,
      `the exit's lock tapped with nothing held ripples dimly, with its padlock (${(await ripples()).join(", ")})`);
    const nothingCues = await page.evaluate(() => window.lockout.events.filter((e) => e[0] === 14).length);
    check(nothingCues === 1, "and asks for the soft \"nothing happens\" cue once");
    await tapAt(page, await where(page, "back"), "back");
    // The held item's large view, drawn from the overlay's art: its "Let go"
    // button lets go of the item, and the walkthrough goes on from there.
    const firstSelect = lines.findIndex((l) => l.trim().startsWith("select "));
    await play(page, lines.slice(welcome, firstSelect), undefined, welcome);
    const inHand = Number(lines[firstSelect].trim().split(/\s+/)[1]);
    await tapItem(page, inHand);
    await tapItem(page, inHand);
    const letGo = await page.waitForFunction(() => window.lockout.where("bigLetGo"), null, { timeout: 5000 })
      .then(() => true, () => false);
    check(letGo, "a second tap on the held item shows it large, with its Let go button");
    check(Boolean(await where(page, "bigClose")), "and its close cross");
    await page.screenshot({ path: path.join(outDir, "big-item.png") });
    if (letGo) await tapAt(page, await where(page, "bigLetGo"), "bigLetGo");
    const after = await where(page, "item " + inHand);
    check(!(await where(page, "bigLetGo")) && after && after.frame === 1,
      "the Let go button closes the view and lets go of the item");
    await play(page, lines.slice(firstSelect), undefined, firstSelect);
    const won = await page.evaluate(() => window.lockout.won);
    check(won, "level 1 is won by taps");
    await page.waitForFunction(() => window.lockout.view.window === "win", null, { timeout: 5000 });
    await page.screenshot({ path: path.join(outDir, "won.png") });
    await checkControls(page, "844x390 win screen");
    const sounds = await page.evaluate(() => window.lockout.events.filter((e) => e[0] === 3).length);
    check(sounds > 0, "the level asked for sound cues on the way");
    // Each cue has its own sound, made from the game's table of cues: those the
    // room asked for, and every one-off cue of the other rooms.
    const cues = await page.evaluate(() => [...new Set(window.lockout.events.filter((e) => e[0] === 3)
      .map((e) => e[2]))]);
    cues.push("nothing", "locked", "do_screw", "broken_pig", "wall", "gas", "water", "oven", "balloon", "car");
    const peaks = await page.evaluate((names) => names.map((n) => window.lockout.cuePeak(n)), cues);
    const silent = cues.filter((c, i) => !(peaks[i] > 0.1));
    check(silent.length === 0, `every cue has its own sound on the phone (none for: ${silent.join(", ")})`);

    // The progress and the sound setting are kept in localStorage.
    await tapAt(page, await where(page, "levels"), "the win screen's levels");
    await waitWindow(page, "levels");
    await tapAt(page, await where(page, "back"), "the level choice's back");
    await waitWindow(page, "menu");
    await tapAt(page, await where(page, "sound"), "the menu's sound");
    await page.waitForTimeout(100);
    const stored = await page.evaluate(() => localStorage.getItem("lockout.store"));
    check(stored !== null && JSON.parse(stored).sound === false, "the menu's sound button writes the store to localStorage");
    await page.reload();
    await ready(page);
    check(await page.evaluate(() => localStorage.getItem("lockout.store")) === stored, "a reload keeps the store");
    check((await view(page)).sound === false && (await where(page, "sound")).frame === 2,
      "after a reload the sound stays off");
    await tapAt(page, await where(page, "levels"), "levels");
    const lv1 = await where(page, "lv1"), lv2 = await where(page, "lv2");
    check(lv1 && lv1.frame === 3 && lv2 && lv2.frame === 2, "after a reload level 1 is marked won and level 2 open");
    await page.screenshot({ path: path.join(outDir, "levels-after-reload.png") });

    // A second tab takes the store over, having read all the first saved:
    // the first, told so, no longer writes over it.
    const other = await context.newPage();
    await other.goto(url);
    await ready(other);
    await tapAt(other, await where(other, "levels"), "levels");
    const otherLv1 = await where(other, "lv1");
    check(otherLv1 && otherLv1.frame === 3, "a second tab reads what the first saved");
    await tapAt(page, await where(page, "back"), "the level choice's back");
    await waitWindow(page, "menu");
    await tapAt(page, await where(page, "sound"), "the menu's sound");
    await page.waitForTimeout(100);
    check(await page.evaluate(() => localStorage.getItem("lockout.store")) === stored,
      "a tab taken over by another does not overwrite its store");
    check((await view(page)).window === "notice", "the tab taken over tells its player");
    await checkControls(page, "844x390 notice");
    await page.screenshot({ path: path.join(outDir, "taken-over.png") });
    await other.close();

    // Offline: the service worker alone starts the game.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 10000 });
    await context.setOffline(true);
    const response = await page.reload();
    await ready(page);
    check(response && response.fromServiceWorker(), "offline, the page comes from the service worker");
    check((await view(page)).window === "menu", "offline, the game starts on the menu");
    await tapAt(page, await where(page, "levels"), "levels");
    await openRoom(page, 2);
    const offline = await view(page);
    check(offline.level === 2 && offline.scene === 0, "offline, level 2 opens by taps");
    await page.screenshot({ path: path.join(outDir, "offline-level2.png") });
    check((await page.evaluate(() => window.lockout.faults.length)) === 0, "offline, the page reports no fault");
    await context.setOffline(false);

    // A room opened before its art has come shows a sign in the game's look,
    // then the room as soon as the art is here; a room resumed after a
    // reload waits the same way and comes back as it was left.
    const waiting = await browser.newContext({
      viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, serviceWorkers: "block",
    });
    await withRoomsWon(waiting, [1]);
    let held = await hold(waiting, "**/level2.pack");
    const waitPage = await waiting.newPage();
    await waitPage.goto(url);
    await ready(waitPage);
    await tapAt(waitPage, await where(waitPage, "levels"), "levels");
    // Room 2 comes first ahead of the player and is held; room 1, won and so
    // fetched last, is fetched at once when the player opens it.
    const jumped = await openRoom(waitPage, 1).then(() => true, () => false);
    check(jumped && !(await waitPage.evaluate(() => 2 in window.lockout.artCame)),
      "a room the player opens is fetched at once, ahead of the others");
    if (jumped) await leaveRoom(waitPage);
    await tapAt(waitPage, await where(waitPage, "lv2"), "lv2");
    await waitPage.waitForTimeout(300);
    let v = await view(waitPage);
    check(v.window === "fetching" && v.level === 0 && /Bringing in this room/.test(await words(waitPage)),
      `a room whose art has not come shows the sign instead (${v.window})`);
    await waitPage.screenshot({ path: path.join(outDir, "room-art-on-its-way.png") });
    held.release();
    await waitPage.waitForFunction(() => window.lockout.view.level === 2, null, { timeout: 10000 }).catch(() => {});
    v = await view(waitPage);
    check(v.level === 2 && v.scene === 0 && v.window === "level", "the room opens when its art comes");
    const level2 = fs.readFileSync(path.join(path.dirname(scriptFile), "level2.play"), "utf8").split("\n");
    await play(waitPage, level2.slice(5, 7), "level2.play", 5);  // into the low cabinet
    const left = (await view(waitPage)).scene;
    await waiting.unroute("**/level2.pack");
    held = await hold(waiting, "**/level2.pack");
    await waitPage.reload();
    await ready(waitPage);
    await tapAt(waitPage, await where(waitPage, "play"), "play");
    await waitPage.waitForTimeout(300);
    v = await view(waitPage);
    check(v.window === "fetching" && v.level === 0, "after a reload, the room Play resumes waits for its art too");
    held.release();
    await waitPage.waitForFunction(() => window.lockout.view.level === 2, null, { timeout: 10000 }).catch(() => {});
    v = await view(waitPage);
    check(v.level === 2 && v.scene === left && left > 0, `and then comes back as it was left (view ${v.scene} of ${left})`);
    await waiting.close();

    // A room whose art cannot come (no network, never fetched) says so.
    const cut = await browser.newContext({
      viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, serviceWorkers: "block",
    });
    await cut.route("**/level1.pack", (route) => route.abort("internetdisconnected"));
    const cutPage = await cut.newPage();
    await cutPage.goto(url);
    await ready(cutPage);
    await tapAt(cutPage, await where(cutPage, "levels"), "levels");
    await tapAt(cutPage, await where(cutPage, "lv1"), "lv1");
    await cutPage.waitForFunction(() => /no network/.test(document.getElementById("pieces").textContent), null,
      { timeout: 10000 }).catch(() => {});
    v = await view(cutPage);
    check(v.window === "fetching" && v.level === 0 && /no network/.test(await words(cutPage)),
      "a room whose art cannot be fetched says there is no network");
    await cutPage.screenshot({ path: path.join(outDir, "room-art-offline.png") });
    await tapAt(cutPage, await where(cutPage, "back"), "back");
    check((await view(cutPage)).window === "levels", "and its back button leads back to the level choice");
    await cut.close();

    // After one visit every room opens offline, its art from the offline copy.
    const visited = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
    await withRoomsWon(visited, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14]);
    const visitPage = await visited.newPage();
    await visitPage.goto(url);
    await ready(visitPage);
    await visitPage.evaluate(() => navigator.serviceWorker.ready);
    await visitPage.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 20000 });
    await visited.setOffline(true);
    await visitPage.reload();
    await ready(visitPage);
    await tapAt(visitPage, await where(visitPage, "levels"), "levels");
    const opened = [];
    for (let n = 1; n <= 15; n++) {
      try {
        await openRoom(visitPage, n);
        if ((await view(visitPage)).scene === 0) opened.push(n);
        await leaveRoom(visitPage);
      } catch (e) {
        console.log("     " + e.message);
        break;
      }
    }
    check(opened.length === 15, `offline after one visit, every room opens (${opened.join(" ")})`);
    // A second visit online asks the network for sw.js alone, and is told
    // it has not changed.
    await visited.setOffline(false);
    const before2 = served.length;
    await visitPage.reload();
    await ready(visitPage);
    await visitPage.waitForTimeout(1500);
    const second = served.slice(before2);
    check(second.every((l) => l === "GET /sw.js 304"),
      `a second visit sends at most the 304 of sw.js (${second.join(", ") || "nothing"})`);
    // As the browser asks when it checks for a new build: with the validators
    // of the copy it holds.
    const whole = await fetch(url + "sw.js");
    const etag = whole.headers.get("etag"), modified = whole.headers.get("last-modified");
    const byTag = await fetch(url + "sw.js", { headers: { "If-None-Match": etag } });
    const byDate = await fetch(url + "sw.js", { headers: { "If-Modified-Since": modified } });
    check(whole.status === 200 && etag && modified && byTag.status === 304 && byDate.status === 304 &&
      (await byTag.arrayBuffer()).byteLength === 0,
      `sw.js carries an ETag and a Last-Modified and is answered 304 while unchanged (${byTag.status}, ${byDate.status})`);
    await visited.close();

    // The tap that wins Level 9 (the ninth escape, so a rating is asked for)
    // is followed by a second tap where the rating prompt's first button
    // lies, 650, 700 and 1200 ms later, as a quick double tap would: none
    // answers anything. The prompt opens only as the player leaves the win
    // screen, takes no tap in its first moment, and a finger that slides off
    // its button lets it be.
    await context.close();
    // (In Chinese, so that the win screen is seen in both languages.)
    const rating = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: "zh-CN",
    });
    await withRoomsWon(rating, [1, 2, 3, 4, 5, 6, 7, 8]);
    const ratePage = await rating.newPage();
    await ratePage.goto(url);
    await ready(ratePage);
    const level9 = fs.readFileSync(path.join(path.dirname(scriptFile), "level9.play"), "utf8").split("\n");
    while (level9.length && !level9[level9.length - 1].trim()) level9.pop();
    const exit = level9.pop().trim().split(/\s+/)[1];  // the last press, on the open door, is the tap below
    await play(ratePage, level9, "level9.play");
    const exitAt = await where(ratePage, exit);
    const rateAt = { x: 365, y: 422 };  // the prompt's first button, as ratebox.svg draws it
    await settle(ratePage);
    // The winning tap, then the second taps, timed in the page from the win.
    const pts = await ratePage.evaluate(([e, r]) => [window.lockout.toPage(e.x, e.y), window.lockout.toPage(r.x, r.y)],
      [exitAt, rateAt]);
    await ratePage.touchscreen.tap(pts[0].x, pts[0].y);
    await ratePage.evaluate((p) => new Promise((resolve) => {
      const stage = document.getElementById("stage");
      const at = (ms) => setTimeout(() => {
        const o = { clientX: p.x, clientY: p.y, pointerId: 7, isPrimary: true, bubbles: true, pointerType: "touch" };
        stage.dispatchEvent(new PointerEvent("pointerdown", o));
        stage.dispatchEvent(new PointerEvent("pointerup", o));
        if (ms === 1200) setTimeout(resolve, 100);
      }, ms);
      [650, 700, 1200].forEach(at);
    }), pts[1]);
    const afterWin = JSON.parse(await ratePage.evaluate(() => localStorage.getItem("lockout.store")));
    let rv = await view(ratePage);
    check(rv.window === "win" && afterWin.rated !== true && !afterWin.rewardsDue,
      `the second tap at 650, 700 and 1200 ms after the winning one answers nothing (${rv.window}, rated ${afterWin.rated})`);
    await ratePage.screenshot({ path: path.join(outDir, "won-zh.png") });
    await tapAt(ratePage, await where(ratePage, "levels"), "the win screen's levels");
    check(await waitWindow(ratePage, "ratebox"), "the rating prompt opens as the player leaves the win screen");
    // At once: a tap in the prompt's first moment answers nothing.
    await ratePage.touchscreen.tap(pts[1].x, pts[1].y);
    await ratePage.waitForTimeout(100);
    check((await view(ratePage)).window === "ratebox" && !JSON.parse(await ratePage.evaluate(() => localStorage.getItem("lockout.store"))).rated,
      "a tap in the prompt's first moment answers nothing");
    await checkControls(ratePage, "844x390 rating prompt");
    // A finger pressed on the button and slid off it lets it be.
    await settle(ratePage);
    const btn2 = await ratePage.evaluate(() => { const p = window.lockout.where("btn2"); return window.lockout.toPage(p.x, p.y); });
    await ratePage.mouse.move(pts[1].x, pts[1].y);
    await ratePage.mouse.down();
    await ratePage.mouse.move((pts[1].x + btn2.x) / 2, pts[1].y + 60, { steps: 5 });
    await ratePage.mouse.up();
    await ratePage.waitForTimeout(100);
    check((await view(ratePage)).window === "ratebox" && !JSON.parse(await ratePage.evaluate(() => localStorage.getItem("lockout.store"))).rated,
      "a slide off the rating button cancels it");
    await ratePage.screenshot({ path: path.join(outDir, "rating-after-win.png") });
    await tapAt(ratePage, await where(ratePage, "btn1"), "btn1");
    await ratePage.waitForTimeout(100);
    check(JSON.parse(await ratePage.evaluate(() => localStorage.getItem("lockout.store"))).rated === true,
      "a tap of its own on the rating button answers it, on its release");
    await rating.close();

    // With no tip left, the hints' button is drawn as doing nothing, and does nothing.
    const broke = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
    await broke.addInitScript(() => {
      if (!localStorage.getItem("lockout.store")) localStorage.setItem("lockout.store", JSON.stringify({ tipsNum: 0 }));
    });
    const brokePage = await broke.newPage();
    await brokePage.goto(url);
    await ready(brokePage);
    await tapAt(brokePage, await where(brokePage, "levels"), "levels");
    await openRoom(brokePage, 1);
    await play(brokePage, ["next"], "no tips", 0);
    await tapAt(brokePage, await where(brokePage, "hint"), "hint");
    await waitWindow(brokePage, "hints");
    const buy = await where(brokePage, "buy");
    await tapAt(brokePage, buy, "buy");
    await brokePage.waitForTimeout(100);
    const still = await where(brokePage, "buy");
    check(buy && buy.frame === 2 && still && still.frame === 2 && /No tips left/.test(await words(brokePage)),
      `"No tips left" is drawn as a button that does nothing (frame ${buy && buy.frame})`);
    await brokePage.screenshot({ path: path.join(outDir, "hints-no-tips.png") });
    await broke.close();

    // The browser's back is the game's back: a close-up goes back to the
    // room, a window closes, the room goes to the level choice, the level
    // choice to the menu; only on the menu does the page go.
    const backs = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
    const backPage = await backs.newPage();
    await backPage.goto("about:blank");
    await backPage.goto(url);
    await ready(backPage);
    await tapAt(backPage, await where(backPage, "levels"), "levels");
    await openRoom(backPage, 1);
    await play(backPage, ["next", "press goto3", "next"], "back", 0);
    const goBack = async () => {
      const n = await backPage.evaluate(() => window.lockout.backs || 0);
      await backPage.evaluate(() => history.back());
      await backPage.waitForFunction((k) => (window.lockout.backs || 0) > k, n, { timeout: 5000 }).catch(() => {});
      await backPage.waitForTimeout(50);
      return view(backPage);
    };
    check((await view(backPage)).scene > 0, "into a close-up of the first room by taps");
    let bv = await goBack();
    check(bv.window === "level" && bv.scene === 0, `back in a close-up goes back to the room (scene ${bv.scene})`);
    await tapAt(backPage, await where(backPage, "hint"), "hint");
    await waitWindow(backPage, "hints");
    bv = await goBack();
    check(bv.window === "level", `back in a window closes it (${bv.window})`);
    bv = await goBack();
    check(bv.window === "levels", `back in the room's hub goes to the level choice (${bv.window})`);
    bv = await goBack();
    check(bv.window === "menu", `back in the level choice goes to the menu (${bv.window})`);
    await backPage.evaluate(() => history.back());
    await backPage.waitForURL("about:blank", { timeout: 5000 }).catch(() => {});
    check(backPage.url() === "about:blank", `back on the menu lets the page go (${backPage.url()})`);
    await backs.close();

    // The home screen's icons: PNGs made from the one SVG, a maskable one,
    // and Apple's touch icon.
    const manifest = await (await fetch(url + "manifest.webmanifest")).json();
    const pngSize = async (file) => {
      const bytes = Buffer.from(await (await fetch(url + file)).arrayBuffer());
      const png = bytes.subarray(0, 8).equals(Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]));
      return png ? `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}` : "not a PNG";
    };
    const icons = [];
    for (const icon of manifest.icons.filter((i) => i.type === "image/png"))
      icons.push(`${icon.purpose} ${icon.sizes} ${await pngSize(icon.src)}`);
    check(["any 192x192 192x192", "any 512x512 512x512", "maskable 512x512 512x512"].every((i) => icons.includes(i)),
      `the manifest lists PNG icons of 192 and 512 and a maskable one (${icons.join(", ")})`);
    const indexHtml = await (await fetch(url)).text();
    const apple = /<link rel="apple-touch-icon" href="([^"]+)"/.exec(indexHtml);
    check(apple && apple[1].endsWith(".png") && (await pngSize(apple[1])) === "180x180",
      `the apple-touch-icon is a PNG (${apple && apple[1]})`);

    await storeSetAside(browser, url);

    // Phones held sideways, from the smallest up.
    const scales = {};
    for (const [w, h] of [[640, 360], [667, 375], [844, 390], [932, 430]])
      for (const locale of ["en-US", "zh-CN"]) scales[w] = await thumbSizes(browser, url, outDir, w, h, locale);
    // Every piece the walkthroughs here tapped takes 44 CSS px on each side
    // at 667x375 (all walkthroughs are measured so by the C++ tests).
    const small = tapped.filter((t) => Math.min(t.w, t.h) * scales[667] < THUMB_PX);
    check(tapped.length > 0 && small.length === 0,
      `every tap area of the walkthroughs played takes 44 px at 667x375 (${tapped.length} taps` +
      `${small.length ? "; " + small.map((t) => `${t.what} ${(t.w * scales[667]).toFixed(0)}x${(t.h * scales[667]).toFixed(0)}`).join(", ") : ""})`);

    // Held upright, the page asks for the phone to be turned.
    const upright = await browser.newContext({ viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
    const page2 = await upright.newPage();
    await page2.goto(url);
    await ready(page2);
    await page2.setViewportSize({ width: 390, height: 844 });
    check(await page2.isVisible("#turn"), "held upright, the page asks to turn the phone");
    await page2.screenshot({ path: path.join(outDir, "upright.png") });
    await upright.close();
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(failures ? `${failures} check(s) failed` : "every check passed");
  process.exit(failures ? 1 : 0);
}

main().catch((e) => {
  console.error("FAIL " + (e.stack || e));
  process.exit(1);
});
