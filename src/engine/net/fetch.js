// The browser side of the web build's HTTPS client and address parser (--pre-js): fetches by
// number, which the program polls each frame, and the browser's own URL parser.

var engineFetches = {next: 1, list: {}};

// Starts a GET. Redirects are refused, and the time and body limits end the fetch as libcurl's
// would on the desktop.
function engineFetchStart(url, connectMs, totalMs, maxBytes) {
  var id = engineFetches.next++;
  var entry = {done: false, status: 0, body: null, error: '', controller: new AbortController()};
  engineFetches.list[id] = entry;
  var timeout = '';
  function abortAfter(ms, why) {
    return setTimeout(function () {
      timeout = timeout || why;
      entry.controller.abort();
    }, ms);
  }
  var connectTimer = abortAfter(connectMs, 'no answer came within ' + connectMs + ' ms');
  var totalTimer = abortAfter(totalMs, 'the request took longer than ' + totalMs + ' ms');
  fetch(url, {redirect: 'error', signal: entry.controller.signal, cache: 'no-store', credentials: 'omit'})
    .then(function (response) {
      clearTimeout(connectTimer);
      entry.status = response.status;
      var reader = response.body.getReader();
      var chunks = [], length = 0;
      function next() {
        return reader.read().then(function (part) {
          if (part.done) return;
          length += part.value.length;
          if (length > maxBytes) {
            entry.error = 'the response is longer than ' + maxBytes + ' bytes';
            entry.controller.abort();
            return;
          }
          chunks.push(part.value);
          return next();
        });
      }
      return next().then(function () {
        if (entry.error) return;
        var body = new Uint8Array(length), at = 0;
        chunks.forEach(function (chunk) {
          body.set(chunk, at);
          at += chunk.length;
        });
        entry.body = body;
      });
    })
    .catch(function (error) {
      if (!entry.error) entry.error = timeout || 'the request failed (' + (error.message || error) + ')';
    })
    .finally(function () {
      clearTimeout(connectTimer);
      clearTimeout(totalTimer);
      entry.done = true;
    });
  return id;
}

function engineFetch(id) { return engineFetches.list[id]; }

function engineFetchDrop(id) {
  var entry = engineFetches.list[id];
  if (!entry) return;
  if (!entry.done) entry.controller.abort();
  delete engineFetches.list[id];
}

// "E" and the reason, or each part as "1value" (present) or "0" (absent), in the order of
// UrlParts, each ended by a unit separator.
function engineUrlParts(text) {
  try {
    var url = new URL(text);
    function present(value) { return value === '' ? '0' : '1' + value; }
    return [
      '1' + url.protocol.replace(/:$/, ''), present(decodeURIComponent(url.username)),
      present(decodeURIComponent(url.password)), '0', present(url.hostname), present(url.port),
      '1' + url.pathname, present(url.search.replace(/^\?/, '')), present(url.hash.replace(/^#/, ''))
    ].join('\x1f');
  } catch (error) {
    return 'E' + (error.message || error);
  }
}
