// Starts the game in the page: checks the browser can run it, fits the
// canvas to the window, downloads the program and the resources with a
// loading bar, and hands the options of the page's address to the program.
(function () {
  'use strict';

  // The game's shape: that of its default 1366 x 768 window.
  const ASPECT = 1366 / 768;
  // Screens lower than this draw from the small pictures (the game decides
  // the same way from the window it is given), so only that folder loads.
  const SMALL_SCREEN_HEIGHT = 720;
  // An --input script is fetched from this page's server to this file.
  const INPUT_FILE = '/page-input/script.txt';

  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const loaded = document.getElementById('loaded');
  const progress = document.getElementById('progress');
  const problemBox = document.getElementById('problem');
  const fullscreen = document.getElementById('fullscreen');

  const NO_WEBGL = 'Kova-running draws with WebGL, which this browser has turned off or ' +
                   'lacks. Turn on hardware acceleration in the browser\'s settings, or ' +
                   'open the page in another browser.';

  function showProblem(text) {
    loading.hidden = true;
    canvas.hidden = true;
    problemBox.textContent = text;
    problemBox.hidden = false;
  }

  // Asked once the downloads are in: a browser takes a few hundred
  // milliseconds to make its first WebGL context, and holds the page's
  // downloads while it does. The game's own context is quicker after it.
  function hasWebGL() {
    if (typeof WebGLRenderingContext === 'undefined') {
      return false;
    }
    const probe = document.createElement('canvas');
    try {
      return Boolean(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (error) {
      return false;
    }
  }

  function fittedSize() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    return width / height > ASPECT ? { width: height * ASPECT, height: height }
                                    : { width: width, height: width / ASPECT };
  }

  function layout() {
    const size = fittedSize();
    canvas.style.width = Math.floor(size.width) + 'px';
    canvas.style.height = Math.floor(size.height) + 'px';
  }

  // "?--seed=7&--trace-events" is the command line "--seed 7 --trace-events".
  function optionsFromAddress() {
    const options = [];
    for (const [key, value] of new URLSearchParams(window.location.search)) {
      if (key.startsWith('--')) {
        options.push(key);
        if (value !== '') {
          options.push(value);
        }
      }
    }
    return options;
  }

  function optionValue(options, name) {
    const at = options.indexOf(name);
    return at >= 0 && at + 1 < options.length ? options[at + 1] : null;
  }

  // The window the game is told it has: the fitted canvas in device pixels.
  function windowOption(options) {
    if (optionValue(options, '--window') !== null) {
      return options;
    }
    const size = fittedSize();
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(320, Math.round(size.width * ratio));
    const height = Math.max(180, Math.round(size.height * ratio));
    return options.concat(['--window', width + 'x' + height]);
  }

  function resolutionFolder(options) {
    const match = /^(\d+)x(\d+)$/.exec(optionValue(options, '--window') || '');
    return match && Number(match[2]) < SMALL_SCREEN_HEIGHT ? 'sd' : 'hd';
  }

  function megabytes(bytes) {
    return (bytes / 1e6).toFixed(1);
  }

  // One bar over the bytes of every download, as listed beforehand: a
  // compressing server's answers carry no size the bar could trust.
  function progressBar(sizesPromise, names) {
    let total = 0;
    let received = 0;
    const show = () => {
      if (total > 0) {
        loaded.style.width = (100 * Math.min(received, total) / total).toFixed(1) + '%';
        progress.textContent = 'Loading ' + megabytes(received) + ' of ' + megabytes(total) + ' MB';
      }
    };
    sizesPromise.then((sizes) => {
      total = names.reduce((sum, name) => sum + (sizes[name] || 0), 0);
      show();
    }, () => {});
    return (bytes) => {
      received += bytes;
      show();
    };
  }

  async function fetchChecked(name, init) {
    const response = await fetch(name, init);
    if (!response.ok) {
      throw new Error(name + ': ' + response.status + ' ' + response.statusText);
    }
    return response;
  }

  async function readCounted(response, count, keep) {
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) {
        break;
      }
      if (keep) {
        chunks.push(value);
      }
      length += value.length;
      count(value.length);
    }
    if (!keep) {
      return null;
    }
    const bytes = new Uint8Array(length);
    let offset = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, offset);
      offset += chunk.length;
    }
    return bytes.buffer;
  }

  // The program compiles while it downloads when the server says what it
  // is; otherwise once all of it is in.
  async function compileProgram(name, count) {
    const response = await fetchChecked(name);
    const type = response.headers.get('Content-Type') || '';
    if (typeof WebAssembly.compileStreaming === 'function' &&
        type.split(';')[0].trim() === 'application/wasm') {
      const [compiled] = await Promise.all([WebAssembly.compileStreaming(response.clone()),
                                            readCounted(response, count, false)]);
      return compiled;
    }
    return WebAssembly.compile(await readCounted(response, count, true));
  }

  // The program's own scripts download beside the rest and run later, in
  // their order, from the browser's cache.
  function preloadScripts(sources) {
    for (const source of sources) {
      const link = document.createElement('link');
      link.rel = 'preload';
      link.as = 'script';
      link.href = source;
      document.head.appendChild(link);
    }
  }

  // Only a script of this page's own server is fetched.
  async function fetchInputScript(options) {
    const at = options.indexOf('--input');
    if (at < 0 || at + 1 >= options.length) {
      return null;
    }
    const address = new URL(options[at + 1], window.location.href);
    if (address.origin !== window.location.origin) {
      throw new Error('the input script must come from this page\'s server');
    }
    const response = await fetch(address);
    if (!response.ok) {
      throw new Error('input script ' + address.pathname + ': ' + response.status);
    }
    options[at + 1] = INPUT_FILE;
    return response.text();
  }

  function loadScript(source) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = source;
      script.onload = resolve;
      script.onerror = () => reject(new Error('cannot load ' + source));
      document.body.appendChild(script);
    });
  }

  async function start() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      showProblem('This browser cannot run WebAssembly, which Kova-running needs. ' +
                  'Open the page in a current Firefox, Chrome, Edge or Safari.');
      return;
    }
    // A browser without WebGL at all is told before it downloads.
    if (typeof WebGLRenderingContext === 'undefined') {
      showProblem(NO_WEBGL);
      return;
    }
    layout();
    window.addEventListener('resize', layout);
    fullscreen.addEventListener('click', () => {
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else {
        document.getElementById('stage').requestFullscreen().catch(() => {});
      }
      canvas.focus();
    });
    let resting = 0;
    const wake = () => {
      fullscreen.classList.remove('resting');
      clearTimeout(resting);
      resting = setTimeout(() => fullscreen.classList.add('resting'), 3000);
    };
    window.addEventListener('pointermove', wake);
    wake();

    const options = windowOption(optionsFromAddress());
    const folder = resolutionFolder(options);
    const packages = ['common.data', folder + '.data'];
    const scripts = ['common.js', folder + '.js', 'kova-running.js'];
    const sizes = fetchChecked('downloads.json', { cache: 'no-cache' })
      .then((answer) => answer.json());
    const count = progressBar(sizes, ['kova-running.wasm'].concat(packages));
    preloadScripts(scripts);
    const program = compileProgram('kova-running.wasm', count);
    const files = Promise.all(packages.map(async (name) =>
      [name, await readCounted(await fetchChecked(name), count, true)]));
    const script = fetchInputScript(options);
    // A failure is reported by the wait below, not as unhandled before it.
    for (const pending of [sizes, program, files, script]) {
      pending.catch(() => {});
    }
    const [compiled, packageBytes, inputScript] = await Promise.all([program, files, script]);
    performance.mark('kova-downloaded');
    if (!hasWebGL()) {
      showProblem(NO_WEBGL);
      return;
    }
    const packageFiles = Object.fromEntries(packageBytes);
    progress.textContent = 'Starting…';

    window.Module = {
      arguments: options,
      canvas: canvas,
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(compiled, imports).then(
          (instance) => receive(instance, compiled),
          (error) => showProblem('The game could not start: ' + error.message));
        return {};
      },
      getPreloadedPackage: (name) => packageFiles[name.split('/').pop()],
      preRun: [() => {
        if (inputScript !== null) {
          Module.FS.mkdirTree(INPUT_FILE.substring(0, INPUT_FILE.lastIndexOf('/')));
          Module.FS.writeFile(INPUT_FILE, inputScript);
        }
      }],
      onRuntimeInitialized: () => {
        performance.mark('kova-started');
        loading.hidden = true;
        canvas.focus();
      },
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
      onExit: (status) => {
        window.kovaExitStatus = status;
        showProblem(status === 0 ? 'Thanks for playing. Reload the page to play again.'
                                 : 'The game ended with an error (status ' + status + ').');
      },
      onAbort: (what) => showProblem('The game stopped: ' + what),
    };
    for (const source of scripts) {
      await loadScript(source);
    }
  }

  start().catch((error) => showProblem('The game could not load: ' + error.message));
})();
