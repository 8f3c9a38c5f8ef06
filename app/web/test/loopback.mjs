// What the page's test and its measurements share: a loopback server of
// the site, the headless Chromium they drive, and the moments the page
// reaches on its way to the main menu.
import { spawn } from 'node:child_process';

export const CHROMIUM = process.env.KOVA_CHROMIUM || '/usr/bin/chromium';
export const CHROMIUM_ARGS = ['--no-sandbox', '--use-angle=swiftshader',
                              '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                              '--autoplay-policy=no-user-gesture-required'];
// The game's design: screen points in a 1366 x 768 window.
export const SCREEN = { width: 1366, height: 768 };
export const MENU_LOADED = 'event 400 1';

// Python's server answers .wasm as application/wasm, so the page compiles
// the program while it downloads.
export function startServer(root) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1',
                                     '--directory', root, '0'],
                         { stdio: ['ignore', 'pipe', 'pipe'] });
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const match = /port (\d+)/.exec(said);
      if (match) {
        resolve({ server, base: 'http://127.0.0.1:' + match[1] + '/' });
      }
    });
    server.on('exit', (code) => reject(new Error('the server stopped (' + code + ')')));
  });
}

// Runs in the page before its own scripts: notes when the game prints the
// main menu's line, on the page's clock, whose zero is the navigation's
// start. The console's messages reach the test later than that.
// The line is a log line, which the page writes as a warning.
function noteMenuShown(line) {
  for (const kind of ['log', 'warn']) {
    const write = console[kind];
    console[kind] = function (...parts) {
      if (window.kovaMenuShownAt === undefined && parts[0] === line) {
        window.kovaMenuShownAt = performance.now();
      }
      return write.apply(this, parts);
    };
  }
}

export function watchMenuShown(page) {
  return page.addInitScript(noteMenuShown, MENU_LOADED);
}

// Milliseconds from the navigation's start: the downloads in, the program
// started, the main menu on screen. The first two are the page's marks.
export function loadFigures(page) {
  return page.evaluate(() => {
    const mark = (name) => {
      const entry = performance.getEntriesByName(name)[0];
      return entry ? Math.round(entry.startTime) : null;
    };
    return {
      downloadedMs: mark('kova-downloaded'),
      startedMs: mark('kova-started'),
      menuShownMs: window.kovaMenuShownAt === undefined ? null : Math.round(window.kovaMenuShownAt),
    };
  });
}
