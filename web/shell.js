// The page around the game: sizes the canvas, downloads the game's files with a loading bar,
// offers full screen on the home screen, and registers the service worker that lets the game
// start offline. (The address's options, the data folder and its one-tab claim, the audio
// unlock and the back gesture belong to the engine's own page script.)
"use strict";

(function () {
  const build = window.tarveloBuild;
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const loadingFill = document.getElementById("loading-fill");
  const loadingText = document.getElementById("loading-text");
  const message = document.getElementById("message");
  const fullscreenButton = document.getElementById("fullscreen");

  function chooseText() {
    const table = window.tarveloText;
    for (const wanted of navigator.languages || [navigator.language || "en"]) {
      const code = String(wanted).toLowerCase().split("-")[0];
      if (table[code]) return table[code];
    }
    return table.en;
  }
  const text = chooseText();

  function showMessage(caption, reason) {
    message.textContent = reason === undefined ? caption : caption.replace("{reason}", reason);
    message.hidden = false;
    loading.hidden = true;
    fullscreenButton.hidden = true;
  }

  // The canvas's backing store follows its CSS size times the device's pixel ratio, so that the
  // picture stays sharp on a phone. Only a change is written: any write clears the canvas.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const width = Math.max(1, Math.floor(box.width * ratio));
    const height = Math.max(1, Math.floor(box.height * ratio));
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
  }
  function watchPixelRatio() {
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener("change", () => { fitCanvas(); watchPixelRatio(); }, { once: true });
  }

  function showProgress(fraction) {
    const percent = Math.min(100, Math.floor(fraction * 100));
    loadingFill.style.width = percent + "%";
    loadingText.textContent = `${text.loading} ${percent}%`;
    loading.setAttribute("aria-valuenow", String(percent));
  }

  // Downloads every file the module needs, counting the bytes as they arrive.
  async function download(files) {
    const total = files.reduce((sum, file) => sum + file.size, 0);
    let received = 0;
    showProgress(0);
    const fetchOne = async (file) => {
      const response = await fetch(file.name);
      if (!response.ok) throw new Error(`${file.name}: HTTP ${response.status}`);
      const reader = response.body.getReader();
      const bytes = new Uint8Array(file.size);
      let offset = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        if (offset + value.length > bytes.length) throw new Error(`${file.name} is larger than this page was built with`);
        bytes.set(value, offset);
        offset += value.length;
        received += value.length;
        showProgress(received / total);
      }
      if (offset !== file.size) throw new Error(`${file.name} arrived with ${offset} of its ${file.size} bytes`);
      return [file.name, bytes.buffer];
    };
    return new Map(await Promise.all(files.map(fetchOne)));
  }

  // The game writes its log lines to stderr as "Debug: ", "Warning: " or "Error: " lines.
  function logLine(line) {
    if (line.startsWith("Error: ")) console.error(line);
    else if (line.startsWith("Debug: ")) console.debug(line);
    else console.warn(line);
  }

  // The full-screen button shows while the game reports its home screen and the page is not
  // full screen already (and never where the browser has no Fullscreen API, as on iPhones).
  let homeShown = false;
  function updateFullscreenButton() {
    const possible = document.fullscreenEnabled && !document.fullscreenElement;
    fullscreenButton.hidden = !(homeShown && possible && message.hidden);
  }
  function setUpFullscreen() {
    fullscreenButton.textContent = text.fullscreen;
    fullscreenButton.addEventListener("click", async () => {
      try {
        await document.documentElement.requestFullscreen({ navigationUI: "hide" });
        if (screen.orientation && screen.orientation.lock) await screen.orientation.lock("portrait").catch(() => {});
      } catch (failure) {
        console.warn("full screen was refused: " + failure.message);
      }
      canvas.focus();
    });
    document.addEventListener("fullscreenchange", () => { fitCanvas(); updateFullscreenButton(); });
  }

  // Registered once the game runs, so that its caching neither competes with the first download
  // nor fetches the files again.
  function registerServiceWorker() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("service-worker.js").catch((failure) => {
      console.warn("the game will not start offline: " + failure.message);
    });
  }

  async function startGame() {
    let files;
    try {
      files = await download(build.files);
    } catch (failure) {
      showMessage(text.loadFailed, failure.message);
      return;
    }
    window.Module = {
      canvas,
      wasmBinary: files.get(build.module + ".wasm"),
      getPreloadedPackage: (name) => files.get(name) || null,
      locateFile: (name) => name,
      print: (line) => console.log(line),
      printErr: logLine,
      onAbort: (what) => showMessage(text.stopped, String(what)),
      // The engine's platform layer shows here what the player must read when the game cannot run.
      showMessage: (caption) => showMessage(caption),
      // After a confirmed quit: a page cannot close its tab, so it says the game has ended and
      // gives the screen back to the browser.
      showClosed: () => {
        showMessage(text.closed);
        canvas.hidden = true;
        if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      },
      // The game calls Module.offerFullscreen(true) while its home screen is up, false when it
      // leaves.
      offerFullscreen: (shown) => {
        homeShown = Boolean(shown);
        updateFullscreenButton();
      },
      postRun: [() => requestAnimationFrame(() => { loading.hidden = true; }), registerServiceWorker],
    };
    const script = document.createElement("script");
    script.src = build.module + ".js";
    script.onerror = () => showMessage(text.loadFailed, script.src);
    document.body.appendChild(script);
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showMessage(text.noWasm);
    return;
  }
  loading.setAttribute("aria-label", text.loading);
  fitCanvas();
  window.addEventListener("resize", fitCanvas);
  watchPixelRatio();
  setUpFullscreen();
  startGame();
})();
