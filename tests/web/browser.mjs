// What the web tests and figures share: Debian's headless chromium as a phone, a static server
// of a web app folder that a test can cut, and readers of what the page shows and stores.
import { spawn, execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const modules = process.env.TARVELO_NODE_MODULES ||
  execFileSync(path.join(root, "scripts/web/node-tools"), { encoding: "utf8" }).trim();
const puppeteer = createRequire(path.join(modules, "/"))("puppeteer-core");

export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export async function launch() {
  const args = ["--enable-unsafe-swiftshader", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required"];
  if (process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args,
    defaultViewport: phone, protocolTimeout: 120000 });
  return browser;
}

// Serves `folder` on 127.0.0.1 with scripts/web/serve on any free port; with `log`, the server
// notes each answer there.
export async function serve(folder, log) {
  const env = log ? { ...process.env, TARVELO_SERVE_LOG: log } : process.env;
  const child = spawn(path.join(root, "scripts/web/serve"), [folder], { stdio: ["ignore", "pipe", "pipe"], env });
  let said = "";
  child.stderr.on("data", (chunk) => { said += chunk; });
  const address = await new Promise((resolve, reject) => {
    let seen = "";
    child.stdout.on("data", (chunk) => {
      seen += chunk;
      const found = /^serving (\S+)/m.exec(seen);
      if (found) resolve(found[1]);
    });
    child.on("exit", (code) => reject(new Error(`the server of ${folder} ended with ${code}: ${seen}${said}`)));
  });
  return {
    address,
    stop: () => new Promise((resolve) => {
      if (child.exitCode !== null || child.signalCode !== null) return resolve();
      child.once("exit", resolve);
      child.kill();
    }),
  };
}

// Console errors, page errors and failed requests, kept for a check at the end.
export function watchFaults(page) {
  const faults = [];
  page.on("console", (line) => { if (line.type() === "error") faults.push("console: " + line.text()); });
  page.on("pageerror", (error) => faults.push("page error: " + error.message));
  return faults;
}

// Waits until the page's loading bar is gone and the module runs, or a message is shown.
export async function waitForStart(page, timeout = 60000) {
  await page.waitForFunction(() => {
    const loading = document.getElementById("loading");
    const message = document.getElementById("message");
    return (loading.hidden && window.Module && Module.calledRun) || !message.hidden;
  }, { timeout, polling: 50 });
  const message = await page.$eval("#message", (element) => (element.hidden ? "" : element.textContent));
  if (message) throw new Error(`the page shows "${message}" instead of the game`);
}

export async function shownMessage(page) {
  return page.$eval("#message", (element) => (element.hidden ? "" : element.textContent));
}

// How many colours a screenshot of the page holds (sampled), counted by the browser itself.
export async function colourCount(browser, page) {
  const png = await page.screenshot({ encoding: "base64" });
  const counter = await browser.newPage();
  try {
    return await counter.evaluate(async (data) => {
      const bytes = Uint8Array.from(atob(data), (character) => character.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0);
      const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
      const colours = new Set();
      for (let i = 0; i < pixels.length; i += 4 * 5) colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      return colours.size;
    }, png);
  } finally {
    await counter.close();
  }
}

// The game's stored preferences: the SQLite file the page keeps in IndexedDB (where the
// in-browser file system syncs to) with its journal files beside it, read with Python's sqlite3.
export async function storedPrefs(page) {
  const files = await page.evaluate(async () => {
    const asBase64 = (bytes) => {
      let binary = "";
      for (let i = 0; i < bytes.length; i += 8192) binary += String.fromCharCode(...bytes.subarray(i, i + 8192));
      return btoa(binary);
    };
    const found = [];
    for (const { name } of await indexedDB.databases()) {
      const database = await new Promise((resolve, reject) => {
        const opening = indexedDB.open(name);
        opening.onsuccess = () => resolve(opening.result);
        opening.onerror = () => reject(opening.error);
      });
      for (const storeName of database.objectStoreNames) {
        await new Promise((resolve, reject) => {
          const walking = database.transaction(storeName).objectStore(storeName).openCursor();
          walking.onerror = () => reject(walking.error);
          walking.onsuccess = () => {
            const cursor = walking.result;
            if (!cursor) return resolve();
            const contents = cursor.value && cursor.value.contents;
            if (contents && typeof cursor.key === "string")
              found.push({ path: cursor.key, data: asBase64(new Uint8Array(contents.buffer || contents, contents.byteOffset || 0, contents.length)) });
            cursor.continue();
          };
        });
      }
      database.close();
    }
    return found;
  });
  const databases = files.filter((file) => Buffer.from(file.data, "base64").subarray(0, 15).toString("latin1") === "SQLite format 3");
  if (databases.length !== 1) throw new Error(`the page keeps ${databases.length} SQLite files in IndexedDB, not one`);
  const folder = mkdtempSync(path.join(tmpdir(), "tarvelo-web-prefs."));
  try {
    const main = databases[0].path;
    for (const file of files.filter((file) => file.path === main || file.path.startsWith(main + "-")))
      writeFileSync(path.join(folder, "prefs.db" + file.path.slice(main.length)), Buffer.from(file.data, "base64"));
    const read = "import json, sqlite3, sys; c = sqlite3.connect(sys.argv[1]); " +
      "print(json.dumps(dict(c.execute('SELECT key, value FROM prefs').fetchall())))";
    return JSON.parse(execFileSync("python3", ["-c", read, path.join(folder, "prefs.db")], { encoding: "utf8" }));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// A point of the game's 1080 x 1920 canvas, in CSS pixels of the page (letterboxed to fit).
export async function canvasPoint(page, x, y) {
  const { width, height } = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  const scale = Math.min(width / 1080, height / 1920);
  return { x: (width - 1080 * scale) / 2 + x * scale, y: (height - 1920 * scale) / 2 + y * scale };
}

// Loads the web app in `folder` from a server of its own, stops that server once the service
// worker is ready, and reloads: returns the colours the offline start drew and the faults it met.
export async function startOffline(browser, folder, settle) {
  const own = await serve(folder);
  try {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.setViewport(phone);
    await page.goto(own.address);
    await waitForStart(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await own.stop();
    const faults = watchFaults(page);
    await page.goto(own.address + "?verbose=1");
    await waitForStart(page);
    await sleep(settle);
    const colours = await colourCount(browser, page);
    await page.browserContext().close();
    return { colours, faults };
  } finally {
    await own.stop();
  }
}

// The browser's own verdict on installing the page at `address`, and the manifest it read.
// Installing is offered in an ordinary profile only, so the page opens outside private contexts.
export async function installability(browser, address) {
  const page = await browser.newPage();
  try {
    await page.setViewport(phone);
    await page.goto(address);
    await waitForStart(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    const { url, errors, data } = await session.send("Page.getAppManifest");
    return { installabilityErrors, url, errors, manifest: JSON.parse(data) };
  } finally {
    await page.close();
  }
}

export const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
