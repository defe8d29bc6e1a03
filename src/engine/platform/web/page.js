// The browser side of the engine's platform layer, run before the program starts (--pre-js).
// It keeps the data folder in IndexedDB, claims it for this tab, turns the page's address into
// the command line, unlocks audio at the first gesture and turns the browser's back gesture
// into the back key. The program reaches it through the engine* functions below.

var engineDataHome = '/home/web_user/.local/share';  // $HOME/.local/share: the XDG data home
var engineStorageFault = '';   // why IndexedDB cannot keep the data folder; empty while it can
var engineOpenElsewhere = false;  // another tab of this origin holds the data folder
var engineBackPresses = 0;     // back gestures not yet handed to the program
var engineSync = {running: false, again: false};

// ?name (or name=1) becomes --name, name=value becomes --name value.
function engineArgumentsOf(query) {
  var words = [];
  new URLSearchParams(query).forEach(function (value, name) {
    words.push('--' + name);
    if (value !== '' && value !== '1') words.push(value);
  });
  return words;
}

// A string for the program: UTF-8 in memory it frees.
function engineText(text) {
  var size = lengthBytesUTF8(text) + 1;
  var pointer = _malloc(size);
  stringToUTF8(text, pointer, size);
  return pointer;
}

// Copies the data folder out to IndexedDB; a change made during a copy starts another after it.
function engineSyncData() {
  if (engineStorageFault) return;
  if (engineSync.running) {
    engineSync.again = true;
    return;
  }
  engineSync.running = true;
  FS.syncfs(false, function (error) {
    engineSync.running = false;
    // A full quota, say: from now on the game says that progress is not being saved.
    if (error) engineStorageFault = 'IndexedDB could not be written (' + error + ')';
    if (engineSync.again) {
      engineSync.again = false;
      engineSyncData();
    }
  });
}

// A message over the page: the page's own Module.showMessage when it has one.
function engineShowMessage(text) {
  if (Module['showMessage']) return Module['showMessage'](text);
  var box = document.getElementById('engine-message') || document.createElement('div');
  box.id = 'engine-message';
  box.setAttribute('role', 'alert');
  box.style.cssText = 'position:fixed;left:0;right:0;top:0;padding:1em;background:#222;color:#fff;' +
    'font:16px sans-serif;text-align:center;z-index:10';
  box.textContent = text;
  document.body.appendChild(box);
}

// What the page shows once the program has ended (a page cannot close its own tab).
function engineShowClosed() {
  if (Module['showClosed']) return Module['showClosed']();
  // The last frame stays, dimmed and deaf to taps.
  var canvas = Module['canvas'];
  if (canvas) {
    canvas.style.filter = 'brightness(0.3)';
    canvas.style.pointerEvents = 'none';
  }
}

Module['arguments'] = (Module['arguments'] || []).concat(engineArgumentsOf(location.search));

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  // The game starts once the data folder is loaded and claimed.
  addRunDependency('engine-data-folder');
  var waiting = 2;
  function ready() {
    if (--waiting === 0) removeRunDependency('engine-data-folder');
  }
  FS.mkdirTree(engineDataHome);
  try {
    if (typeof indexedDB === 'undefined') throw new Error('this browser has no IndexedDB');
    FS.mount(IDBFS, {}, engineDataHome);
    FS.syncfs(true, function (error) {
      if (error) engineStorageFault = 'IndexedDB could not be read (' + error + ')';
      ready();
    });
  } catch (error) {
    engineStorageFault = String(error.message || error);
    ready();
  }
  // One tab at a time owns the data folder, as one copy of a desktop program does; the lock is
  // held until the tab closes.
  if (navigator.locks) {
    navigator.locks.request('engine-data-folder', {ifAvailable: true}, function (lock) {
      engineOpenElsewhere = !lock;
      ready();
      return lock ? new Promise(function () {}) : undefined;
    });
  } else {
    ready();
  }
});

// Every committed change is copied out already; these catch a tab that goes away meanwhile.
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') engineSyncData();
});
window.addEventListener('pagehide', engineSyncData);

// Browsers start sound only in a gesture, and Chrome counts the end of a touch as one, not its start.
function engineResumeAudio() {
  var context = Module['SDL2'] && Module['SDL2'].audioContext;
  if (context && context.state === 'suspended') context.resume().catch(function () {});
}
['touchend', 'mouseup', 'keydown'].forEach(function (type) {
  window.addEventListener(type, engineResumeAudio, true);
});

// The browser's back gesture is the back key: an entry of our own in the history takes it,
// and is put back each time.
history.pushState({engineBack: true}, '');
window.addEventListener('popstate', function () {
  engineBackPresses++;
  history.pushState({engineBack: true}, '');
});
