// The game's web build in chromium as a phone: it draws its home screen, plays by touch, keeps
// its progress across reloads and against a second tab, takes the back key and shows its closing
// screen, starts offline, and the bot plays a minute without an error.
//   node tests/web/game_test.mjs FOLDER   (the game's web app folder, build/web)
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { canvasPoint, colourCount, installability, launch, phone, serve, shownMessage, sleep, startOffline, storedPrefs,
  waitForStart, watchFaults } from "./browser.mjs";

const folder = process.argv[2];
if (!folder) throw new Error("usage: node tests/web/game_test.mjs FOLDER");

// The home screen's Play button, in the game's canvas units (it sits 300 above the bottom).
const play = { x: 540, y: 1580 };
// A point of the play field below the target, where a tap throws a knife.
const field = { x: 540, y: 1500 };
// The quit confirmation's Yes (the right answer of the card in the middle of the screen).
const quitYes = { x: 725, y: 1110 };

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

async function freshPage(context) {
  const page = await (context || (await browser.createBrowserContext())).newPage();
  await page.setViewport(phone);
  return page;
}

async function tapCanvas(page, point) {
  const at = await canvasPoint(page, point.x, point.y);
  await page.touchscreen.tap(at.x, at.y);
}

// Taps Play, then throws knives until the stored best score rises above `floor`: a stage's
// phase or a game over records it.
async function playUntilScored(page, floor) {
  await tapCanvas(page, play);
  await sleep(1500);
  for (let throws = 0; throws < 40; ++throws) {
    await tapCanvas(page, field);
    await sleep(350);
    const score = (await storedPrefs(page)).Score ?? 0;
    if (score > floor) return score;
  }
  throw new Error(`40 taps on the play field stored no best score above ${floor}`);
}

describe("the game in the browser", () => {
  test("draws its home screen, and again after a change of viewport", async () => {
    const page = await freshPage();
    const faults = watchFaults(page);
    await page.goto(server.address);
    await waitForStart(page);
    await sleep(1500);
    assert.ok(await colourCount(browser, page) > 100, "the home screen is (nearly) one colour");
    await page.setViewport({ ...phone, width: 430, height: 932 });
    await page.waitForFunction(() => document.getElementById("canvas").width === 1290, { timeout: 5000 });
    await sleep(500);
    assert.ok(await colourCount(browser, page) > 100, "after the resize the picture is (nearly) one colour");
    assert.deepEqual(faults, []);
    await page.close();
  });

  test("plays by touch, and the progress survives a reload and a second tab", async () => {
    const context = await browser.createBrowserContext();
    const page = await freshPage(context);
    const faults = watchFaults(page);
    await page.goto(server.address);
    await waitForStart(page);
    await sleep(1500);
    await playUntilScored(page, 0);
    const before = await storedPrefs(page);

    await page.reload();
    await waitForStart(page);
    await sleep(1000);
    assert.deepEqual(await storedPrefs(page), before, "a reload changed the stored progress");

    // A second tab is told that the game is open elsewhere, and leaves the stored progress alone
    // (whether it stops there or plays on without saving).
    const second = await freshPage(context);
    const told = [];
    second.on("console", (line) => told.push(line.text()));
    await second.goto(server.address);
    await second.waitForFunction(() => !document.getElementById("message").hidden ||
      (document.getElementById("loading").hidden && window.Module && Module.calledRun), { timeout: 60000 });
    await sleep(1500);
    const refusal = /another copy of Tarvelo is open in another tab/;
    const shown = await shownMessage(second);
    assert.ok(refusal.test(shown) || told.some((line) => refusal.test(line)),
      `the second tab was not told: ${shown} ${told.join(" | ")}`);
    if (!shown) {
      await tapCanvas(second, play);
      await sleep(1500);
      for (let throws = 0; throws < 10; ++throws) {
        await tapCanvas(second, field);
        await sleep(300);
      }
    }
    assert.deepEqual(await storedPrefs(page), before, "the second tab changed the stored progress");
    await second.close();

    // With the second tab gone, the first one's progress is still whole after a reload.
    await page.reload();
    await waitForStart(page);
    await sleep(1000);
    assert.deepEqual(await storedPrefs(page), before);
    assert.deepEqual(faults, []);
    await context.close();
  });

  test("takes Escape and the browser's back gesture as the back key; the quit's Yes shows the closing screen", async () => {
    const page = await freshPage();
    const faults = watchFaults(page);
    const backKeys = {
      Escape: () => page.keyboard.press("Escape"),
      "the back gesture": () => page.evaluate(() => history.back()),
    };
    for (const [name, pressBack] of Object.entries(backKeys)) {
      await page.goto(server.address);
      await waitForStart(page);
      await sleep(1500);
      const address = page.url();
      await pressBack();
      await sleep(800);
      assert.equal(page.url(), address, `${name} left the page`);
      assert.equal(await shownMessage(page), "", `${name} closed the game without asking`);
      // A tap can come while the card still moves in: Yes is tapped until the game ends (a tap
      // there without the card hits nothing).
      let taps = 0;
      for (; taps < 5 && !(await shownMessage(page)); ++taps) {
        await tapCanvas(page, quitYes);
        await sleep(600);
      }
      assert.notEqual(await shownMessage(page), "", `after ${name} and ${taps} taps on the quit confirmation's Yes, no closing screen`);
      assert.equal(await shownMessage(page), "Tarvelo is closed. Reload the page to play again.");
      assert.equal(await page.$eval("#canvas", (canvas) => getComputedStyle(canvas).display), "none");
    }
    assert.deepEqual(faults, []);
    await page.close();
  });

  test("starts again with the network cut, from the service worker's cache", async () => {
    const { colours, faults } = await startOffline(browser, folder, 1500);
    assert.ok(colours > 100, "the offline start drew nothing");
    assert.deepEqual(faults, []);
  });

  test("has a manifest the browser finds installable", async () => {
    assert.deepEqual((await installability(browser, server.address)).installabilityErrors, []);
  });

  test("lets the bot play for a minute with no console error and no page error", async () => {
    const page = await freshPage();
    const faults = watchFaults(page);
    const stages = [];
    page.on("console", (line) => { if (/^stage \d+: /.test(line.text())) stages.push(line.text()); });
    await page.goto(server.address + "?autoplay=1");
    await waitForStart(page);
    await sleep(60000);
    // A machine of two busy cores draws a few frames a second in this browser, and the bot acts
    // only at frames: its first stage may take longer than the minute.
    for (let waited = 0; stages.length === 0 && waited < 90000; waited += 500) await sleep(500);
    assert.equal(await shownMessage(page), "");
    assert.deepEqual(faults, []);
    assert.ok(stages.length > 0, "the bot finished no stage in two and a half minutes");
    await page.close();
  });
});
