// The page around the game: it inlines the art into the stage's SVG, applies
// the core's state of every piece after each event, turns touches into
// presses and releases in stage coordinates, maps the browser's back to the
// game's, draws the screen to its edges, runs the clock while timers are
// pending, plays the sound cues, fetches each room's art after the menu is up
// and keeps the service worker for offline play.
(function () {
  "use strict";

  const SVGNS = "http://www.w3.org/2000/svg";
  // The elements that can be named pieces, as the core's art loader reads them.
  const DRAWABLE = new Set(["g", "rect", "circle", "ellipse", "line", "polyline", "polygon", "path",
    "text", "image", "use", "a"]);
  // What the page shows, in stage units: the stage, and the columns of the
  // level's controls beside it (the game says how wide, in each state).
  let view = { x: 0, y: 0, w: 960, h: 640 };
  const EVENT = { Sound: 3, Win: 5, NothingHappens: 14 };

  const stage = document.getElementById("stage");
  const piecesLayer = document.getElementById("pieces");
  const sheetsLayer = document.getElementById("sheets");
  const edgesLayer = document.getElementById("edges");
  const insetProbe = document.getElementById("insets");
  const page = {
    ready: false, won: false, shownAt: -1, events: [], marks: {}, taps: [], lastTap: "",
    toPage, toStage, where: null, controls: null, hit: null, faults: [],
  };
  window.lockout = page;

  let api = null;
  const svgBytes = new Map();   // "/assets/art/..." -> the file's bytes
  const docs = new Map();       // the same path -> the inlined document
  const sheets = new Set();
  const fragments = [];
  let lastClock = performance.now();
  let timer = 0;
  let rippling = false;

  function fault(message) {
    page.faults.push(message);
    const box = document.getElementById("fault");
    box.textContent = message;
    box.hidden = false;
  }

  // --- the art in the DOM ---------------------------------------------------

  function parseSvg(path) {
    const bytes = svgBytes.get(path);
    if (bytes === undefined) throw new Error("no art file " + path);
    const text = new TextDecoder().decode(bytes);
    return new DOMParser().parseFromString(text, "image/svg+xml").documentElement;
  }

  function isNamed(node) {
    return DRAWABLE.has(node.localName) && !!node.getAttribute("id");
  }

  // One document as a group of the stage. Each named piece is wrapped in a
  // group of its own that carries its turn; ids are dropped, since many
  // documents name their pieces alike.
  function inlineDocument(path) {
    const root = parseSvg(path);
    const group = document.createElementNS(SVGNS, "g");
    group.dataset.doc = path;
    const named = [];
    for (const node of Array.from(root.childNodes)) {
      if (node.nodeType !== Node.ELEMENT_NODE) continue;
      const el = document.importNode(node, true);
      if (!isNamed(el)) {
        group.appendChild(el);
        continue;
      }
      const frames = [];
      for (const c of Array.from(el.children)) {
        const f = c.getAttribute("data-frame");
        if (f !== null) frames.push([Number(f), c]);
      }
      // The piece's name stays on its wrap, for the browser tests.
      const wrap = document.createElementNS(SVGNS, "g");
      wrap.dataset.piece = el.getAttribute("id");
      el.removeAttribute("id");
      wrap.appendChild(el);
      group.appendChild(wrap);
      named.push({ wrap, el, frames, last: "" });
    }
    const d = { group, named };
    docs.set(path, d);
    return d;
  }

  // An item sheet goes into <defs>, its items under ids that the core's
  // markup refers to with <use>.
  function sheetKey(path) {
    return "art" + path.replace(/[^A-Za-z0-9]/g, "_");
  }

  function inlineSheet(path) {
    if (sheets.has(path)) return;
    sheets.add(path);
    const root = parseSvg(path);
    const key = sheetKey(path);
    for (const node of Array.from(root.children)) {
      const el = document.importNode(node, true);
      if (isNamed(el)) el.setAttribute("id", key + "--" + el.getAttribute("id"));
      else el.removeAttribute("id");
      sheetsLayer.appendChild(el);
    }
  }

  // [shown, frame, turn, pivot x, pivot y, text markup or null]
  function applyPiece(n, state) {
    const key = JSON.stringify(state);
    if (key === n.last) return;
    n.last = key;
    if (!state[0]) {
      n.wrap.setAttribute("display", "none");
      return;
    }
    const [, frame, turn, px, py, text] = state;
    n.wrap.removeAttribute("display");
    n.el.removeAttribute("display");
    for (const [k, node] of n.frames) {
      if (k === frame) node.removeAttribute("display");
      else node.setAttribute("display", "none");
    }
    if (turn) n.wrap.setAttribute("transform", "rotate(" + turn + " " + px + " " + py + ")");
    else n.wrap.removeAttribute("transform");
    if (text !== null && text !== undefined) n.el.innerHTML = text;
  }

  function render() {
    const s = JSON.parse(api.state());
    for (const path of s.sheets) inlineSheet(path);
    let order = [];
    let f = 0;
    // A screen with a backdrop of its own (a room, the menu, the level
    // choice) hides all beneath it: only it and what lies above are drawn,
    // and its backdrop goes on to the screen's edges.
    let bottom = null;
    for (const p of s.pieces) {
      if (p.doc !== undefined) {
        const d = docs.get(p.doc) || inlineDocument(p.doc);
        if (d.named.length !== p.els.length) fault(p.doc + ": the page and the game disagree on its pieces");
        p.els.forEach((state, i) => d.named[i] && applyPiece(d.named[i], state));
        if (edgeSource(d)) {
          order = [];
          bottom = d;
        }
        order.push(d.group);
      } else {
        const g = fragments[f] || (fragments[f] = document.createElementNS(SVGNS, "g"));
        f++;
        if (g.lockoutMarkup !== p.markup) {
          g.innerHTML = p.markup;
          g.lockoutMarkup = p.markup;
        }
        order.push(g);
      }
    }
    order.forEach((node, i) => {
      if (piecesLayer.childNodes[i] !== node) piecesLayer.insertBefore(node, piecesLayer.childNodes[i] || null);
    });
    while (piecesLayer.childNodes.length > order.length) piecesLayer.removeChild(piecesLayer.lastChild);
    page.view = s;
    // When the window on top last changed, for the browser tests: a window
    // takes no tap in its first moment.
    if (s.window !== page.lastWindow) {
      page.lastWindow = s.window;
      page.windowAt = performance.now();
    }
    if (s.view) setView(s.view);
    showEdges(bottom, s.window === "level" || s.level > 0, s.bigItem ? 0.7 : s.bubble ? 0.25 : 0);
    if (s.tap) {
      const key = s.level + ":" + s.tap.serial;
      if (key !== page.lastTap && page.taps.length < 5000)
        page.taps.push({ level: s.level, serial: s.tap.serial, nothing: s.tap.nothing, locked: s.tap.locked });
      page.lastTap = key;
      // The ripple moves on with every frame of the screen until it is over.
      if (!rippling) {
        rippling = true;
        requestAnimationFrame(() => { rippling = false; tick(); });
      }
    }
    muted = !s.sound;
  }

  // --- time: the clock runs only while a timer is pending --------------------

  function advanceClock() {
    const now = performance.now();
    api.advance(now - lastClock);
    lastClock = now;
  }

  function schedule() {
    if (timer) clearTimeout(timer);
    timer = 0;
    const ms = api.untilNext();
    if (ms < 0) return;
    timer = setTimeout(() => {
      timer = 0;
      requestAnimationFrame(tick);
    }, Math.max(0, ms - 8));
  }

  function tick() {
    advanceClock();
    render();
    schedule();
  }

  // --- input ----------------------------------------------------------------

  // What the game needs on show (the stage and the room's columns) is fitted
  // into the screen's safe area, clear of the notch and the rounded corners;
  // the drawing goes on to the screen's edges all round.
  function setView([x, y, w, h]) {
    if (view.x === x && view.y === y && view.w === w && view.h === h) return;
    view = { x, y, w, h };
    fit();
  }

  function insets() {
    const cs = getComputedStyle(insetProbe);
    const px = (v) => parseFloat(v) || 0;
    return { l: px(cs.paddingLeft), r: px(cs.paddingRight), t: px(cs.paddingTop), b: px(cs.paddingBottom) };
  }

  // The view scaled to fit the safe area, centred in it; `x` and `y` are
  // where the view's corner falls on the page.
  function layout() {
    const W = window.innerWidth, H = window.innerHeight, i = insets();
    const sw = Math.max(1, W - i.l - i.r), sh = Math.max(1, H - i.t - i.b);
    const s = Math.min(sw / view.w, sh / view.h);
    return { s, x: i.l + (sw - view.w * s) / 2, y: i.t + (sh - view.h * s) / 2, W, H };
  }

  // The whole screen in stage units.
  let drawn = [0, 0, 960, 640];
  function fit() {
    const l = layout();
    drawn = [view.x - l.x / l.s, view.y - l.y / l.s, l.W / l.s, l.H / l.s];
    stage.setAttribute("viewBox", drawn.join(" "));
    const ground = stage.querySelector("rect");
    for (const [k, v] of [["x", drawn[0]], ["y", drawn[1]], ["width", drawn[2]], ["height", drawn[3]]])
      ground.setAttribute(k, v);
    placeEdges();
  }
  window.addEventListener("resize", fit);

  // Beyond its 960 by 640, the screen at the bottom (a room, the menu, the
  // level choice) goes on in its own colours: its background (what it draws
  // before its first named piece: the wall, the floor) is stretched out from
  // its edges, one unit wide, to the screen's edges.
  let edgeOf = null;  // the id of the background copy on show, or null
  let edgeCount = 0;
  function edgeSource(d) {
    if (d.edge !== undefined) return d.edge;
    const g = document.createElementNS(SVGNS, "g");
    // A backdrop spans the whole width (the room's overlay begins with its
    // column, which is none).
    let spans = false;
    for (const node of Array.from(d.group.childNodes)) {
      if (node.nodeType !== Node.ELEMENT_NODE) continue;
      if (node.dataset && node.dataset.piece !== undefined) break;
      if (!DRAWABLE.has(node.localName)) continue;
      g.appendChild(node.cloneNode(true));
      if (node.localName === "rect" && Number(node.getAttribute("x") || 0) <= 0 &&
          Number(node.getAttribute("width")) >= 960) spans = true;
    }
    d.edge = null;
    if (!spans) return null;
    g.id = "edge" + ++edgeCount;
    sheetsLayer.appendChild(g);
    return (d.edge = g.id);
  }

  // A room's right edge is where the scene shows beside its bar, not the
  // strip under it; over a room the edges are shaded as the room is, by the
  // bubble (a quarter) or the held item's large view (the overlay's 0.7).
  let edgeAt = 959, edgeShade = 0;
  function showEdges(d, room, shade) {
    const id = d ? edgeSource(d) : null;
    const at = room ? 871 : 959;
    if (id === edgeOf && at === edgeAt && shade === edgeShade) return;
    edgeOf = id;
    edgeAt = at;
    edgeShade = shade;
    placeEdges();
  }

  function placeEdges() {
    edgesLayer.textContent = "";
    if (!edgeOf) return;
    const [x, y, w, h] = drawn;
    const left = Math.max(0, -x), right = Math.max(0, x + w - 960);
    const top = Math.max(0, -y), bottom = Math.max(0, y + h - 640);
    const use = (t) => "<use href=\"#" + edgeOf + "\" transform=\"" + t + "\"/>";
    // A column one unit wide, scaled by minus the width to cover: it lands
    // mirrored beside the edge, the rest of the picture beyond the screen.
    let band = use("");
    if (left > 0) band += use("scale(" + -left + " 1)");
    if (right > 0)
      band += use("translate(960 0) scale(" + -right + " 1) translate(" + -(edgeAt + 1) + " 0)");
    let all = band;
    if (top > 0) all += "<g transform=\"scale(1 " + -top + ")\">" + band + "</g>";
    if (bottom > 0) all += "<g transform=\"translate(0 640) scale(1 " + -bottom + ") translate(0 -640)\">" + band + "</g>";
    if (edgeShade > 0)
      all += "<rect x=\"" + x + "\" y=\"" + y + "\" width=\"" + w + "\" height=\"" + h +
             "\" fill=\"#000\" fill-opacity=\"" + edgeShade + "\"/>";
    edgesLayer.innerHTML = all;
  }

  function toStage(clientX, clientY) {
    const l = layout();
    return { x: view.x + (clientX - l.x) / l.s, y: view.y + (clientY - l.y) / l.s };
  }

  function toPage(x, y) {
    const l = layout();
    return { x: l.x + (x - view.x) * l.s, y: l.y + (y - view.y) * l.s };
  }

  function onStage(p) {
    return p.x >= view.x && p.y >= view.y && p.x <= view.x + view.w && p.y <= view.y + view.h;
  }

  // A press on the press, a click on the release: the game decides what
  // each reaches. A release anywhere ends the press (off the view it is no
  // click, since nothing is there); a touch the system takes back ends it
  // without one.
  let downId = null;
  stage.addEventListener("pointerdown", (ev) => {
    ev.preventDefault();
    startAudio();
    keepBackInGame();
    if (!api || !ev.isPrimary) return;
    const p = toStage(ev.clientX, ev.clientY);
    if (!onStage(p)) return;
    downId = ev.pointerId;
    advanceClock();
    api.press(p.x, p.y);
    render();
    schedule();
  });
  window.addEventListener("pointerup", (ev) => {
    if (!api || ev.pointerId !== downId) return;
    downId = null;
    const p = toStage(ev.clientX, ev.clientY);
    advanceClock();
    api.release(p.x, p.y);
    render();
    schedule();
  });
  window.addEventListener("pointercancel", (ev) => {
    if (!api || ev.pointerId !== downId) return;
    downId = null;
    api.cancel();
  });
  for (const type of ["contextmenu", "dblclick", "gesturestart", "selectstart"])
    document.addEventListener(type, (ev) => ev.preventDefault());
  document.addEventListener("touchmove", (ev) => ev.preventDefault(), { passive: false });

  // --- the browser's back: the game's own back ------------------------------

  // One entry of the page's history stands for "in the game": the browser's
  // back (and the phone's back gesture) takes it, and the game goes one step
  // back (a close-up, a window, a room); the entry is put back each time. On
  // the menu the game has nowhere to go back to, and the page is let go. The
  // entry is added at a tap, so that the browser counts it as the player's.
  const GAME_ENTRY = "lockout-game";
  let leaving = false;
  function keepBackInGame() {
    if (history.state && history.state.lockout === GAME_ENTRY) return;
    // A back on the menu that found no page before this one left the player here.
    leaving = false;
    history.pushState({ lockout: GAME_ENTRY }, "");
  }
  window.addEventListener("popstate", () => {
    if (!api || leaving || (history.state && history.state.lockout === GAME_ENTRY)) return;
    advanceClock();
    const handled = api.back();
    render();
    schedule();
    page.backs = (page.backs || 0) + 1;
    if (handled) {
      history.pushState({ lockout: GAME_ENTRY }, "");
    } else {
      leaving = true;
      history.back();
    }
  });

  // --- sound: each cue synthesized, started by the first touch ---------------
  // The samples come from the game's own table of cues, the desktop's too,
  // made once per cue at the rate of the page's audio.

  let audio = null;
  let muted = null;  // the shell's sound setting, as last drawn
  const cueBuffers = new Map();

  function startAudio() {
    if (!audio) {
      const Ctx = window.AudioContext || window.webkitAudioContext;
      if (!Ctx) return;
      try { audio = new Ctx(); } catch (e) { return; }
    }
    if (audio.state === "suspended") audio.resume();
  }

  // The cue's samples at `rate`, copied out of the game's memory; empty for
  // a cue the game does not know.
  function cueSamples(name, rate) {
    const count = api ? api.cue(name, rate) : 0;
    if (count <= 0) return new Float32Array(0);
    const at = api.cueSamples() / 4;
    return api.heap().slice(at, at + count);
  }

  function cueBuffer(name) {
    if (!cueBuffers.has(name)) {
      const samples = cueSamples(name, audio.sampleRate);
      let buffer = null;
      if (samples.length > 0) {
        buffer = audio.createBuffer(1, samples.length, audio.sampleRate);
        buffer.getChannelData(0).set(samples);
      }
      cueBuffers.set(name, buffer);
    }
    return cueBuffers.get(name);
  }

  function playCue(name) {
    if (muted || !audio || audio.state !== "running") return;
    const buffer = cueBuffer(name);
    if (!buffer) return;
    const src = audio.createBufferSource();
    src.buffer = buffer;
    src.connect(audio.destination);
    src.start(audio.currentTime + 0.005);
  }


  function onGameEvent(kind, number, name) {
    if (page.events.length < 5000) page.events.push([kind, number, name]);
    if (kind === EVENT.Sound) playCue(name);
    else if (kind === EVENT.NothingHappens) playCue(name || "nothing");  // "locked" names its own
    else if (kind === EVENT.Win) page.won = true;
  }

  // --- start ----------------------------------------------------------------

  // --- the loading view: how much of the code and art has come -------------

  const loading = document.getElementById("loading");
  const expected = Number(loading.dataset.bytes) || 0;
  let received = 0;

  function showProgress() {
    const share = expected ? Math.min(1, received / expected) : 0;
    loading.querySelector(".fill").style.width = (share * 100).toFixed(1) + "%";
    loading.querySelector(".bar").setAttribute("aria-valuenow", String(Math.round(share * 100)));
    loading.querySelector(".count").textContent =
      (received / 1048576).toFixed(1) + " / " + (expected / 1048576).toFixed(1) + " MB";
  }

  // A whole file as bytes, counted into the loading view as it streams in.
  async function fetchCounted(url) {
    const r = await fetch(url);
    if (!r.ok) throw new Error(url + ": " + r.status);
    if (!r.body) {
      const all = new Uint8Array(await r.arrayBuffer());
      received += all.length;
      showProgress();
      return all;
    }
    const chunks = [];
    let length = 0;
    for (const reader = r.body.getReader(); ;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.length;
      received += value.length;
      showProgress();
    }
    const all = new Uint8Array(length);
    let at = 0;
    for (const c of chunks) {
      all.set(c, at);
      at += c.length;
    }
    return all;
  }

  // A pack: a first line with the JSON list of [path, size in bytes], then
  // the files one after the other. Each file is handed on as bytes; only the
  // art that is drawn is ever decoded.
  function unpack(name, bytes) {
    const eol = bytes.indexOf(10);
    const list = JSON.parse(new TextDecoder().decode(bytes.subarray(0, eol)));
    let at = eol + 1;
    const files = list.map(([f, size]) => {
      const data = bytes.subarray(at, at + size);
      at += size;
      return ["/" + f, data];
    });
    if (at !== bytes.length) throw new Error(name + " does not match its list of files");
    return files;
  }

  function writeFiles(FS, files) {
    const made = new Set();
    for (const [path, data] of files) {
      const parts = path.split("/").filter(Boolean);
      let dir = "";
      for (const part of parts.slice(0, -1)) {
        dir += "/" + part;
        if (made.has(dir)) continue;
        made.add(dir);
        try { FS.mkdir(dir); } catch (e) { /* already there */ }
      }
      FS.writeFile(path, data);
      if (path.endsWith(".svg")) svgBytes.set(path, data);
    }
  }

  // --- each room's art: fetched ahead once the menu shows -------------------

  // Ahead of the player, one pack at a time, nearest room first, so that the
  // room a player is likely to open comes before the others; a room that a
  // player is waiting for is fetched at once. A pack that could not be
  // fetched (offline) is tried again when the room is asked for again or the
  // network comes back. Once every pack has been tried, the offline copy is
  // made: from the browser's cache, where these fetches have just put it all.
  const rooms = { came: new Set(), failed: new Set(), fetching: new Map() };
  page.artCame = {};  // room -> when its art was written, for the tests

  // One room's pack, fetched once however many ask for it.
  function fetchRoom(n) {
    if (rooms.came.has(n)) return Promise.resolve();
    if (!rooms.fetching.has(n)) rooms.fetching.set(n, loadRoom(n).finally(() => rooms.fetching.delete(n)));
    return rooms.fetching.get(n);
  }

  async function loadRoom(n) {
    try {
      const name = "level" + n + ".pack";
      const r = await fetch(name);
      if (!r.ok) throw new Error(name + ": " + r.status);
      writeFiles(api.FS, unpack(name, new Uint8Array(await r.arrayBuffer())));
      rooms.came.add(n);
      rooms.failed.delete(n);
      page.artCame[n] = performance.now();
      advanceClock();
      api.artCame(n);
    } catch (e) {
      console.warn("lockout: the art of room " + n + " did not come: " + e.message);
      rooms.failed.add(n);
      advanceClock();
      api.artFailed(n);
    }
    render();
    schedule();
  }

  function wantArt(level) {
    // Called from inside the game: act once its call has returned.
    setTimeout(() => fetchRoom(level), 0);
  }

  async function fetchAhead(order) {
    for (const n of order) await fetchRoom(n);
    keepOffline();
  }

  window.addEventListener("online", () => {
    for (const n of rooms.failed) fetchRoom(n);
  });

  function keepOffline() {
    if ("serviceWorker" in navigator) {
      navigator.serviceWorker.register("sw.js").catch((e) => console.warn("lockout: no offline copy", e));
    }
  }

  function browserLanguage() {
    const langs = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return String(langs[0]).toLowerCase().startsWith("zh") ? 2 : 1;
  }

  async function start() {
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    const [module, files] = await Promise.all([
      fetchCounted("lockout.wasm")
        .then((wasmBinary) => createLockout({
          wasmBinary, onGameEvent, onWantArt: wantArt, printErr: (t) => { console.warn(t); },
        }))
        .then((m) => { page.marks.compiled = performance.now(); return m; }),
      fetchCounted("shell.pack").then((bytes) => unpack("shell.pack", bytes)),
    ]);
    page.marks.loaded = performance.now();
    writeFiles(module.FS, files);
    const c = (name, ret, args) => module.cwrap(name, ret, args);
    const startGame = c("lockout_start", "number", ["number"]);
    api = {
      press: c("lockout_press", null, ["number", "number"]),
      release: c("lockout_release", null, ["number", "number"]),
      cancel: c("lockout_cancel", null, []),
      back: c("lockout_back", "number", []),
      advance: c("lockout_advance", null, ["number"]),
      untilNext: c("lockout_until_next", "number", []),
      state: c("lockout_state", "string", []),
      soundOn: c("lockout_sound_on", "number", []),
      setSound: c("lockout_set_sound", null, ["number"]),
      where: c("lockout_where", "string", ["string"]),
      controls: c("lockout_controls", "string", []),
      hit: c("lockout_hit", "string", ["number", "number"]),
      artCame: c("lockout_art_came", null, ["number"]),
      artFailed: c("lockout_art_failed", null, ["number"]),
      artOrder: c("lockout_art_order", "string", []),
      cue: c("lockout_cue", "number", ["string", "number"]),
      cueSamples: c("lockout_cue_samples", "number", []),
      // Looked up at each use: the memory may have grown since.
      heap: () => module.HEAPF32,
      FS: module.FS,
    };
    page.where = (what) => {
      const w = api.where(what);
      return w ? JSON.parse(w) : null;
    };
    // For the browser tests: every control's tap area on the page, in CSS
    // px, and what a tap at a point of the page reaches, as the game decides.
    page.controls = () => JSON.parse(api.controls()).map((c) => {
      const a = toPage(c.x0, c.y0), b = toPage(c.x1, c.y1);
      return { name: c.name, left: a.x, top: a.y, right: b.x, bottom: b.y };
    });
    page.drawn = () => drawn.slice();
    // For the browser tests: the loudest sample the page gets for a cue.
    page.cuePeak = (name) => cueSamples(name, 44100).reduce((m, v) => Math.max(m, Math.abs(v)), 0);
    page.hit = (clientX, clientY) => {
      const p = toStage(clientX, clientY);
      return onStage(p) ? api.hit(p.x, p.y) : "";
    };
    lastClock = performance.now();
    page.marks.written = performance.now();
    if (!startGame(browserLanguage())) throw new Error("the game did not start");
    page.marks.started = performance.now();
    render();
    schedule();
    page.shownAt = performance.now();
    loading.hidden = true;
    page.ready = true;
    // The rooms' art, and then the offline copy, come once the first screen
    // is up, so that they never compete with it for the network.
    fetchAhead(JSON.parse(api.artOrder()));
  }

  start().catch((e) => fault("Lockout could not start: " + e.message));
})();
