// Measures the web build in headless chromium as a phone (390 x 844, scale 3, touch):
//  - the bytes of a first visit, as sent and as gzip would send them;
//  - the time from navigation to the first drawn frame, on a first visit and on a cached one;
//  - the CPU time of a frame in autoplay, beside the floor: a bare SDL program drawing one
//    texture as large as the canvas every frame, in the same browser.
//   node scripts/web/figures.mjs GAME_FOLDER FLOOR_FOLDER [SECONDS]
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { launch, phone, serve, sleep, waitForStart } from "../../tests/web/browser.mjs";

const [gameFolder, floorFolder, secondsText] = process.argv.slice(2);
if (!gameFolder || !floorFolder) throw new Error("usage: node scripts/web/figures.mjs GAME_FOLDER FLOOR_FOLDER [SECONDS]");
const seconds = Number(secondsText || 20);

// Notes the first draw on the page's canvas (WebGL or 2D) and times every animation frame's
// callback, which is where an emscripten main loop runs.
function instrument() {
  window.tarveloFigures = { firstDraw: null, frames: [] };
  const noteDraw = () => { if (window.tarveloFigures.firstDraw === null) window.tarveloFigures.firstDraw = performance.now(); };
  for (const prototype of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype])
    for (const name of ["drawArrays", "drawElements"]) {
      const original = prototype[name];
      prototype[name] = function (...args) { noteDraw(); return original.apply(this, args); };
    }
  for (const name of ["putImageData", "drawImage"]) {
    const original = CanvasRenderingContext2D.prototype[name];
    CanvasRenderingContext2D.prototype[name] = function (...args) {
      if (this.canvas.id === "canvas") noteDraw();
      return original.apply(this, args);
    };
  }
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    try {
      callback(time);
    } finally {
      window.tarveloFigures.frames.push([start, performance.now() - start]);
    }
  });
}

async function openPage(browser, address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(instrument);
  await page.goto(address);
  await waitForStart(page);
  return { context, page };
}

async function firstDraw(page) {
  await page.waitForFunction(() => window.tarveloFigures.firstDraw !== null, { timeout: 30000 });
  return page.evaluate(() => window.tarveloFigures.firstDraw);
}

// The frames of `span` seconds from now: their callbacks' CPU time, the renderer's main thread
// time per frame (all its tasks, as the DevTools protocol counts them) and the frame rate.
async function frameTimes(page, span) {
  const session = await page.createCDPSession();
  await session.send("Performance.enable");
  const taskSeconds = async () =>
    (await session.send("Performance.getMetrics")).metrics.find((metric) => metric.name === "TaskDuration").value;
  const from = await page.evaluate(() => performance.now());
  const tasksBefore = await taskSeconds();
  await sleep(span * 1000);
  const tasksAfter = await taskSeconds();
  const frames = await page.evaluate((start) => window.tarveloFigures.frames.filter(([at]) => at >= start), from);
  const times = frames.map(([, took]) => took).sort((a, b) => a - b);
  const at = (fraction) => times[Math.min(times.length - 1, Math.floor(fraction * times.length))];
  const mean = times.reduce((sum, time) => sum + time, 0) / times.length;
  return { fps: frames.length / span, mean, median: at(0.5), p95: at(0.95),
    thread: ((tasksAfter - tasksBefore) * 1000) / frames.length };
}

const format = (figure) => `${figure.mean.toFixed(2)} ms mean, ${figure.median.toFixed(2)} median, ` +
  `${figure.p95.toFixed(2)} p95 in the frame callback; ${figure.thread.toFixed(2)} ms of the page's main thread ` +
  `a frame; ${figure.fps.toFixed(1)} fps`;

// What the server sent: "STATUS PATH BYTES" lines, summed per file.
function sentFiles(log) {
  const files = new Map();
  for (const line of readFileSync(log, "utf8").split("\n").filter(Boolean)) {
    const [status, address, bytes] = line.split(" ");
    const file = new URL(address, "http://page/").pathname.slice(1) || "index.html";
    const entry = files.get(file) || { answers: [], bytes: 0 };
    entry.answers.push(status);
    entry.bytes += Number(bytes);
    files.set(file, entry);
  }
  return files;
}

const logs = mkdtempSync(path.join(tmpdir(), "tarvelo-web-figures."));
const log = path.join(logs, "sent");
const browser = await launch();
const game = await serve(gameFolder, log);
const floor = await serve(floorFolder);
try {
  // A first visit in a fresh profile, then a visit served by the service worker's cache.
  const first = await openPage(browser, game.address + "?autoplay=1");
  const coldDraw = await firstDraw(first.page);
  await first.page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(1000);
  let sent = 0;
  let gzipped = 0;
  const lines = [];
  for (const [file, { answers, bytes }] of sentFiles(log)) {
    const whole = answers.filter((status) => status === "200").length;
    const packed = whole * gzipSync(readFileSync(path.join(gameFolder, file)), { level: 9 }).length;
    sent += bytes;
    gzipped += packed;
    lines.push(`    ${file}: answers ${answers.join(", ")}; ${bytes} bytes sent, ${packed} with gzip`);
  }
  const gameFrames = await frameTimes(first.page, seconds);
  await first.page.reload();
  await waitForStart(first.page);
  const warmDraw = await firstDraw(first.page);
  await first.context.close();

  const floorPage = await openPage(browser, floor.address);
  await firstDraw(floorPage.page);
  await sleep(1000);
  const floorFrames = await frameTimes(floorPage.page, seconds);
  await floorPage.context.close();

  console.log(`first visit (the page, then the service worker's caching): ` +
    `${(sent / 1e6).toFixed(2)} MB sent uncompressed, ${(gzipped / 1e6).toFixed(2)} MB with gzip`);
  console.log(lines.sort().join("\n"));
  console.log(`first drawn frame: ${coldDraw.toFixed(0)} ms after navigation on a first visit, ` +
    `${warmDraw.toFixed(0)} ms on a cached visit`);
  console.log(`frame CPU time over ${seconds} s:`);
  console.log(`  game in autoplay: ${format(gameFrames)}`);
  console.log(`  floor (one full-canvas texture): ${format(floorFrames)}`);
  console.log(`  game / floor: ${(gameFrames.mean / floorFrames.mean).toFixed(2)} (callback mean), ` +
    `${(gameFrames.median / floorFrames.median).toFixed(2)} (callback median), ` +
    `${(gameFrames.thread / floorFrames.thread).toFixed(2)} (main thread)`);
} finally {
  await browser.close();
  await game.stop();
  await floor.stop();
  rmSync(logs, { recursive: true, force: true });
}
