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

  function showProblem(text) {
    loading.hidden = true;
    canvas.hidden = true;
    problemBox.textContent = text;
    problemBox.hidden = false;
  }

  function hasWebGL() {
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

  // Fetches every file with one bar over their bytes, as listed beforehand:
  // a compressing server's answers carry no size the bar could trust.
  async function download(names, sizes) {
    const total = names.reduce((sum, name) => sum + sizes[name], 0);
    let received = 0;
    const show = () => {
      loaded.style.width = (100 * Math.min(received, total) / total).toFixed(1) + '%';
      progress.textContent = 'Loading ' + megabytes(received) + ' of ' + megabytes(total) + ' MB';
    };
    show();
    const fetchOne = async (name) => {
      const response = await fetch(name);
      if (!response.ok) {
        throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      }
      const reader = response.body.getReader();
      const chunks = [];
      let length = 0;
      for (;;) {
        const { done, value } = await reader.read();
        if (done) {
          break;
        }
        chunks.push(value);
        length += value.length;
        received += value.length;
        show();
      }
      const bytes = new Uint8Array(length);
      let offset = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, offset);
        offset += chunk.length;
      }
      return [name, bytes.buffer];
    };
    return Object.fromEntries(await Promise.all(names.map(fetchOne)));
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
    if (!hasWebGL()) {
      showProblem('Kova-running draws with WebGL, which this browser has turned off or ' +
                  'lacks. Turn on hardware acceleration in the browser\'s settings, or ' +
                  'open the page in another browser.');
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
    const script = await fetchInputScript(options);
    const folder = resolutionFolder(options);
    const sizes = await (await fetch('downloads.json', { cache: 'no-cache' })).json();
    const files = await download(['kova-running.wasm', 'common.data', folder + '.data'], sizes);
    progress.textContent = 'Starting…';

    window.Module = {
      arguments: options,
      canvas: canvas,
      wasmBinary: files['kova-running.wasm'],
      getPreloadedPackage: (name) => files[name.split('/').pop()],
      preRun: [() => {
        if (script !== null) {
          Module.FS.mkdirTree(INPUT_FILE.substring(0, INPUT_FILE.lastIndexOf('/')));
          Module.FS.writeFile(INPUT_FILE, script);
        }
      }],
      onRuntimeInitialized: () => {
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
    await loadScript('common.js');
    await loadScript(folder + '.js');
    await loadScript('kova-running.js');
  }

  start().catch((error) => showProblem('The game could not load: ' + error.message));
})();
