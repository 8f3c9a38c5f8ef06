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

// The lines the game prints (with --trace-events) on its way to the main
// menu: its controller started, which puts the splash on (the launch
// done), the splash done, and the main menu loaded.
export const MENU_STEPS = { launchedMs: 'event 4', splashDoneMs: 'event 1',
                            menuShownMs: MENU_LOADED };

// Runs in the page before its own scripts: notes when the game prints each
// line, on the page's clock, whose zero is the navigation's start. The
// console's messages reach the test later than that. The lines are log
// lines, which the page writes as warnings.
function noteSteps(lines) {
  window.kovaSteps = {};
  for (const kind of ['log', 'warn']) {
    const write = console[kind];
    console[kind] = function (...parts) {
      if (lines.includes(parts[0]) && !(parts[0] in window.kovaSteps)) {
        window.kovaSteps[parts[0]] = performance.now();
      }
      return write.apply(this, parts);
    };
  }
}

export function watchMenuSteps(page) {
  return page.addInitScript(noteSteps, Object.values(MENU_STEPS));
}

// Milliseconds from the navigation's start: the downloads in and the
// program started (the page's marks), then the game's steps; null for a
// step not reached.
export async function loadFigures(page) {
  const { marks, steps } = await page.evaluate(() => {
    const mark = (name) => {
      const entry = performance.getEntriesByName(name)[0];
      return entry ? entry.startTime : null;
    };
    return { marks: { downloadedMs: mark('kova-downloaded'), startedMs: mark('kova-started') },
             steps: window.kovaSteps || {} };
  });
  const figures = {};
  for (const [name, at] of Object.entries(marks)) {
    figures[name] = at === null ? null : Math.round(at);
  }
  for (const [name, line] of Object.entries(MENU_STEPS)) {
    figures[name] = line in steps ? Math.round(steps[line]) : null;
  }
  return figures;
}
