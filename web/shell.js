// The page around the game: the loading bar while the program and its data download, the hidden text field that
// brings up a phone's keyboard while the game takes text, persistent storage, the data folder written back when
// the page is hidden, and a notice when the browser will not keep the game's data.
'use strict';

(function () {
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var bar = document.querySelector('#bar > div');
  var statusText = document.getElementById('status');
  var keyboard = document.getElementById('keyboard');
  var notice = document.getElementById('notice');

  // Bytes of the two downloads: the program (solvenne.wasm) and its data (solvenne.data).
  var progress = { wasm: [0, 0], data: [0, 0] };
  function showProgress() {
    var done = progress.wasm[0] + progress.data[0];
    var total = progress.wasm[1] + progress.data[1];
    if (total > 0) bar.style.width = Math.min(100, (100 * done) / total).toFixed(1) + '%';
  }

  // The program, read as it arrives so that the bar moves. A compressed answer's length is that of the
  // compressed bytes, so the count is held to it.
  function downloadProgram(url) {
    return fetch(url, { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      var length = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !length) return response.arrayBuffer();
      progress.wasm[1] = length;
      var reader = response.body.getReader();
      var parts = [];
      var received = 0;
      function read() {
        return reader.read().then(function (step) {
          if (step.done) {
            var bytes = new Uint8Array(received);
            var at = 0;
            parts.forEach(function (part) { bytes.set(part, at); at += part.length; });
            return bytes.buffer;
          }
          parts.push(step.value);
          received += step.value.length;
          progress.wasm[0] = Math.min(received, length);
          showProgress();
          return read();
        });
      }
      return read();
    });
  }

  var STORAGE_PROBLEM = [
    'This browser is not keeping the game\u2019s data: its storage is full or not allowed. Your results may be ' +
      'lost when this page closes. Free some space or allow this site to store data, then reload the page.',
    '\u6b64\u6d4f\u89c8\u5668\u65e0\u6cd5\u4fdd\u5b58\u6e38\u620f\u6570\u636e\uff1a\u5b58\u50a8\u7a7a\u95f4\u5df2\u6ee1\uff0c\u6216\u4e0d\u5141\u8bb8\u5b58\u50a8\u3002' +
      '\u5173\u95ed\u6b64\u9875\u9762\u540e\uff0c\u60a8\u7684\u7ed3\u679c\u53ef\u80fd\u4f1a\u4e22\u5931\u3002\u8bf7\u91ca\u653e\u4e00\u4e9b\u7a7a\u95f4\u6216\u5141\u8bb8\u672c\u7f51\u7ad9\u5b58\u50a8\u6570\u636e\uff0c\u7136\u540e\u91cd\u65b0\u52a0\u8f7d\u9875\u9762\u3002',
    'Pelayar ini tidak menyimpan data permainan: storannya penuh atau tidak dibenarkan. Keputusan anda mungkin ' +
      'hilang apabila halaman ini ditutup. Kosongkan sedikit ruang atau benarkan laman ini menyimpan data, ' +
      'kemudian muat semula halaman.',
    '\u0b87\u0ba8\u0bcd\u0ba4 \u0b89\u0bb2\u0bbe\u0bb5\u0bbf \u0bb5\u0bbf\u0bb3\u0bc8\u0baf\u0bbe\u0b9f\u0bcd\u0b9f\u0bbf\u0ba9\u0bcd \u0ba4\u0bb0\u0bb5\u0bc8\u0b9a\u0bcd \u0b9a\u0bc7\u0bae\u0bbf\u0b95\u0bcd\u0b95\u0bb5\u0bbf\u0bb2\u0bcd\u0bb2\u0bc8: ' +
      '\u0b9a\u0bc7\u0bae\u0bbf\u0baa\u0bcd\u0baa\u0bbf\u0b9f\u0bae\u0bcd \u0ba8\u0bbf\u0bb0\u0bae\u0bcd\u0baa\u0bbf\u0baf\u0bc1\u0bb3\u0bcd\u0bb3\u0ba4\u0bc1 \u0b85\u0bb2\u0bcd\u0bb2\u0ba4\u0bc1 \u0b85\u0ba9\u0bc1\u0bae\u0ba4\u0bbf\u0b95\u0bcd\u0b95\u0baa\u0bcd\u0baa\u0b9f\u0bb5\u0bbf\u0bb2\u0bcd\u0bb2\u0bc8. ' +
      '\u0b87\u0ba8\u0bcd\u0ba4\u0baa\u0bcd \u0baa\u0b95\u0bcd\u0b95\u0bae\u0bcd \u0bae\u0bc2\u0b9f\u0baa\u0bcd\u0baa\u0b9f\u0bcd\u0b9f\u0bbe\u0bb2\u0bcd \u0b89\u0b99\u0bcd\u0b95\u0bb3\u0bcd \u0bae\u0bc1\u0b9f\u0bbf\u0bb5\u0bc1\u0b95\u0bb3\u0bcd \u0b87\u0bb4\u0b95\u0bcd\u0b95\u0baa\u0bcd\u0baa\u0b9f\u0bb2\u0bbe\u0bae\u0bcd. ' +
      '\u0b9a\u0bbf\u0bb1\u0bbf\u0ba4\u0bc1 \u0b87\u0b9f\u0ba4\u0bcd\u0ba4\u0bc8 \u0bb5\u0bbf\u0b9f\u0bc1\u0bb5\u0bbf\u0baf\u0bc1\u0b99\u0bcd\u0b95\u0bb3\u0bcd \u0b85\u0bb2\u0bcd\u0bb2\u0ba4\u0bc1 \u0b87\u0ba8\u0bcd\u0ba4\u0ba4\u0bcd \u0ba4\u0bb3\u0bae\u0bcd \u0ba4\u0bb0\u0bb5\u0bc8\u0b9a\u0bcd \u0b9a\u0bc7\u0bae\u0bbf\u0b95\u0bcd\u0b95 \u0b85\u0ba9\u0bc1\u0bae\u0ba4\u0bbf\u0baf\u0bc1\u0b99\u0bcd\u0b95\u0bb3\u0bcd, ' +
      '\u0baa\u0bbf\u0bb1\u0b95\u0bc1 \u0baa\u0b95\u0bcd\u0b95\u0ba4\u0bcd\u0ba4\u0bc8 \u0bae\u0bc0\u0ba3\u0bcd\u0b9f\u0bc1\u0bae\u0bcd \u0b8f\u0bb1\u0bcd\u0bb1\u0bc1\u0b99\u0bcd\u0b95\u0bb3\u0bcd.'
  ];
  var storageProblemShown = false;

  // Shown once a page: in all four of the game's languages, since the page does not know which one was chosen.
  function showStorageProblem(error) {
    console.error('The data folder could not be written to the browser\u2019s storage:', error);
    window.solvenneStorageProblem = String(error && (error.name || error.message) || error);
    if (storageProblemShown) return;
    storageProblemShown = true;
    var text = document.getElementById('notice-text');
    text.textContent = '';
    STORAGE_PROBLEM.forEach(function (line) {
      var paragraph = document.createElement('p');
      paragraph.textContent = line;
      text.appendChild(paragraph);
    });
    notice.hidden = false;
  }
  document.getElementById('notice-close').addEventListener('click', function () { notice.hidden = true; });

  // The phone's keyboard: the hidden field is focused while the game takes text. Typed text and the keys that
  // edit reach the game through the program; the field itself stays empty but for one space, so that a
  // phone's backspace has something to delete and reports it.
  var typing = false;
  function resetField() {
    keyboard.value = ' ';
    keyboard.setSelectionRange(1, 1);
  }
  function startTyping() {
    if (document.activeElement !== keyboard) {
      keyboard.focus({ preventScroll: true });
      resetField();
    }
  }
  keyboard.addEventListener('input', function (event) {
    var type = event.inputType || '';
    if (type.indexOf('delete') === 0) {
      Module._SolvenneTypeKey(8); // backspace
    } else if (event.data) {
      var text = event.data;
      var bytes = Module.lengthBytesUTF8(text) + 1;
      var pointer = Module._malloc(bytes);
      Module.stringToUTF8(text, pointer, bytes);
      Module._SolvenneTypeText(pointer);
      Module._free(pointer);
    }
    resetField();
  });
  // The field's keys are the game's, once: text arrives through 'input' above, the other keys go to the
  // program's own keyboard handling on the window.
  keyboard.addEventListener('keypress', function (event) { event.stopPropagation(); });
  keyboard.addEventListener('keydown', function (event) {
    if (event.key === 'Backspace' || (event.key && event.key.length === 1) || event.keyCode === 229) {
      event.stopPropagation();
    }
  });
  // A phone shows its keyboard only for a focus within a tap, so a tap on the game while it takes text
  // focuses the field at once.
  canvas.addEventListener('touchend', function () { if (typing) startTyping(); });
  canvas.addEventListener('mouseup', function () { if (typing) startTyping(); });

  var firstFrame = true;
  var frames = { count: 0, total: 0, longest: 0 };
  window.solvenneFrames = frames;

  var Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) {
      console.warn(text);
      // A start that failed (a study file that could not be fetched or read, say) says why on the page, which
      // would otherwise stay on "Loading…".
      if (firstFrame && /^solvenne: /.test(text)) {
        loading.hidden = false;
        statusText.textContent = 'The game could not start: ' + text.slice('solvenne: '.length);
      }
    },
    setStatus: function (text) {
      var bytes = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (bytes) {
        progress.data = [Number(bytes[1]), Number(bytes[2])];
        showProgress();
      }
    },
    instantiateWasm: function (imports, done) {
      downloadProgram('solvenne.wasm')
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { done(result.instance, result.module); })
        .catch(function (error) {
          statusText.textContent = 'The game could not be loaded: ' + error;
          console.error(error);
        });
      return {};
    },
    onStorageProblem: showStorageProblem,
    // For the benchmark's account of the start: program and data loaded, main about to run.
    onRuntimeInitialized: function () { window.solvenneRuntimeReady = performance.now(); },
    onFrame: function (milliseconds) {
      if (firstFrame) {
        firstFrame = false;
        window.solvenneFirstFrame = performance.now();
        loading.hidden = true;
        measureInsets();
      }
      frames.count += 1;
      // The canvas takes its new pixels a frame or so after a turn: the insets follow it.
      if (frames.count % 30 === 0) measureInsets();
      frames.total += milliseconds;
      frames.longest = Math.max(frames.longest, milliseconds);
      var wanted = Module._SDL_IsTextInputActive() !== 0;
      if (wanted !== typing) {
        typing = wanted;
        if (typing) startTyping();
        else keyboard.blur();
      }
    },
    onAbort: function (reason) { statusText.textContent = 'The game stopped: ' + reason; loading.hidden = false; }
  };
  window.Module = Module;

  // What the browser reports covered by a notch or a home bar (the page asks for the whole screen with
  // viewport-fit=cover), in the canvas's own pixels, for the game to keep its controls clear of
  // (engine/platform/ScreenInsetsWeb.cpp).
  var insetProbe = document.createElement('div');
  insetProbe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;' +
    'padding-top:env(safe-area-inset-top,0px);padding-bottom:env(safe-area-inset-bottom,0px)';
  document.body.appendChild(insetProbe);
  function measureInsets() {
    var box = canvas.getBoundingClientRect();
    if (!box.height || !canvas.height) return;
    var style = getComputedStyle(insetProbe);
    var pixels = canvas.height / box.height;
    var top = Math.max(0, (parseFloat(style.paddingTop) || 0) - box.top);
    var bottom = Math.max(0, (parseFloat(style.paddingBottom) || 0) - (window.innerHeight - box.bottom));
    Module.safeAreaInsets = { top: top * pixels, bottom: bottom * pixels };
  }
  window.addEventListener('resize', measureInsets);
  window.addEventListener('orientationchange', measureInsets);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', measureInsets);

  // Browsers may clear a site's storage when space runs short, unless the site's storage is persistent.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (granted) { window.solvenneStoragePersistent = granted; });
  }
  // A page may be closed without another word once hidden: what is in memory is written back now.
  function writeBack() { if (Module.syncDataFolder) Module.syncDataFolder(); }
  window.addEventListener('pagehide', writeBack);
  document.addEventListener('visibilitychange', function () { if (document.hidden) writeBack(); });
})();
