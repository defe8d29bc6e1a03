// The page around a module, checked on the floor program (a bare SDL program) in chromium as a
// phone: the canvas, the loading, the message without WebAssembly, the full-screen button,
// the service worker and the manifest.
//   node tests/web/page_test.mjs FOLDER   (a web app folder built by tests/web/floor/build)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, test } from "node:test";
import { colourCount, installability, launch, phone, serve, shownMessage, sleep, startOffline, waitForStart, watchFaults }
  from "./browser.mjs";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const folder = process.argv[2];
if (!folder) throw new Error("usage: node tests/web/page_test.mjs FOLDER");

let browser;
let server;
before(async () => {
  browser = await launch();
  server = await serve(folder);
});
after(async () => {
  await browser?.close();
  await server?.stop();
});

// A page in a browser context of its own: its own storage, service workers and locks.
async function freshPage(context) {
  const page = await (context || (await browser.createBrowserContext())).newPage();
  await page.setViewport(phone);
  return page;
}

const backingSize = (page) => page.$eval("#canvas", (canvas) => {
  const box = canvas.getBoundingClientRect();
  return { width: canvas.width, height: canvas.height, cssWidth: box.width, cssHeight: box.height };
});

describe("the page", { timeout: 180000 }, () => {
  test("fills the phone's screen at its pixel ratio, draws, and follows a change of viewport", async () => {
    const page = await freshPage();
    const faults = watchFaults(page);
    const drawn = [];
    page.on("console", (line) => { if (line.text().startsWith("floor: drawing")) drawn.push(line.text()); });
    await page.goto(server.address);
    await waitForStart(page);
    await sleep(500);
    assert.deepEqual(await backingSize(page), { width: 1170, height: 2532, cssWidth: 390, cssHeight: 844 });
    assert.ok(await colourCount(browser, page) > 100, "the screenshot is (nearly) one colour");

    await page.setViewport({ ...phone, width: 430, height: 932 });
    await page.waitForFunction(() => document.getElementById("canvas").width === 1290, { timeout: 5000 });
    assert.deepEqual(await backingSize(page), { width: 1290, height: 2796, cssWidth: 430, cssHeight: 932 });
    // The program itself (SDL's window) was told, not only the canvas element.
    await sleep(300);
    assert.equal(drawn.at(-1), "floor: drawing a 1290 x 2796 texture a frame");

    await page.setViewport({ ...phone, deviceScaleFactor: 2 });
    await page.waitForFunction(() => document.getElementById("canvas").width === 780, { timeout: 5000 });
    assert.deepEqual(await backingSize(page), { width: 780, height: 1688, cssWidth: 390, cssHeight: 844 });
    assert.deepEqual(faults, []);
    await page.close();
  });

  test("shows the loading bar with a percentage that reaches 100", async () => {
    const page = await freshPage();
    const seen = [];
    await page.exposeFunction("recordProgress", (value) => seen.push(value));
    await page.evaluateOnNewDocument(() => {
      new MutationObserver(() => {
        const text = document.getElementById("loading-text");
        if (text) window.recordProgress(text.textContent);
      }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    await page.goto(server.address);
    await waitForStart(page);
    assert.ok(seen.length > 0, "the loading bar never showed");
    assert.match(seen.at(-1), /^Loading 100%$/);
    await page.close();
  });

  test("tells in the browser's language that WebAssembly is missing", async () => {
    for (const [language, start] of [["en-US", "Tarvelo needs WebAssembly"], ["fr-FR", "Tarvelo a besoin de WebAssembly"],
      ["ja", "Tarvelo には WebAssembly が必要"]]) {
      const page = await freshPage();
      await page.evaluateOnNewDocument((code) => {
        delete window.WebAssembly;
        Object.defineProperty(navigator, "languages", { get: () => [code] });
      }, language);
      await page.goto(server.address);
      assert.ok((await shownMessage(page)).startsWith(start), `${language}: "${await shownMessage(page)}"`);
      assert.equal(await page.$eval("#loading", (element) => element.hidden), true);
      await page.close();
    }
  });

  test("tells a download failure instead of hanging", async () => {
    const page = await freshPage();
    await page.setRequestInterception(true);
    page.on("request", (request) => (request.url().endsWith(".wasm") ? request.abort() : request.continue()));
    await page.goto(server.address);
    await page.waitForFunction(() => !document.getElementById("message").hidden, { timeout: 10000 });
    assert.match(await shownMessage(page), /^The game could not be downloaded \(.+\)\. Check the connection/);
    await page.close();
  });

  test("offers full screen while the game reports its home screen", async () => {
    const page = await freshPage();
    await page.goto(server.address);
    await waitForStart(page);
    assert.equal(await page.$eval("#fullscreen", (button) => button.hidden), false);
    assert.equal(await page.$eval("#fullscreen", (button) => button.textContent), "Full screen");
    await page.tap("#fullscreen");
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement, { timeout: 5000 });
    assert.equal(await page.$eval("#fullscreen", (button) => button.hidden), true);
    await page.evaluate(() => document.exitFullscreen());
    await page.waitForFunction(() => !document.getElementById("fullscreen").hidden, { timeout: 5000 });
    await page.evaluate(() => Module.offerFullscreen(false));
    assert.equal(await page.$eval("#fullscreen", (button) => button.hidden), true);
    await page.close();
  });

  test("starts again with the network cut, from the service worker's cache", async () => {
    const { colours, faults } = await startOffline(browser, folder, 300);
    assert.ok(colours > 100, "the offline start drew nothing");
    assert.deepEqual(faults, []);
  });

  test("caches every file of its build, and a new build replaces the old cache", async () => {
    const copy = mkdtempSync(path.join(tmpdir(), "tarvelo-web-build."));
    cpSync(folder, copy, { recursive: true });
    const own = await serve(copy);
    try {
      const page = await freshPage();
      await page.goto(own.address);
      await waitForStart(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const oldVersion = await page.evaluate(() => tarveloBuild.version);
      assert.deepEqual(await page.evaluate(() => caches.keys()), ["tarvelo-" + oldVersion]);
      const cached = await page.evaluate(async (name) =>
        (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname), "tarvelo-" + oldVersion);
      for (const file of ["/", "/index.html", "/floor.js", "/floor.wasm", "/manifest.webmanifest", "/icon-512.png"])
        assert.ok(cached.includes(file), `${file} is not cached`);

      // Another build of the module: the page of the next visit is the new one, alone in the cache.
      appendFileSync(path.join(copy, "floor.js"), "\n// another build\n");
      execFileSync(path.join(root, "scripts/web/page"), [copy, "floor"]);
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
      await page.waitForFunction((old) => caches.keys().then((names) => names.length === 1 && names[0] !== "tarvelo-" + old),
        { timeout: 10000 }, oldVersion);
      await page.reload();
      await waitForStart(page);
      const newVersion = await page.evaluate(() => tarveloBuild.version);
      assert.notEqual(newVersion, oldVersion);
      assert.deepEqual(await page.evaluate(() => caches.keys()), ["tarvelo-" + newVersion]);
      await page.close();
    } finally {
      await own.stop();
      rmSync(copy, { recursive: true, force: true });
    }
  });

  test("has a manifest the browser finds installable", async () => {
    const { installabilityErrors, url, errors, manifest } = await installability(browser, server.address);
    assert.deepEqual(installabilityErrors, []);
    assert.ok(url.endsWith("/manifest.webmanifest"));
    assert.deepEqual(errors, []);
    assert.equal(manifest.display, "fullscreen");
    assert.equal(manifest.orientation, "portrait");
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ["192x192", "512x512"]);
  });
});
