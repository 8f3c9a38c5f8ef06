// Plays the browser build in headless Chromium against a loopback server:
// the page loads and reaches the main menu and rests while minimised, a run starts, the form changes
// by a key, by a mouse drag and by a finger's swipe, the run pauses (by key and by losing the
// focus), the beast dies, the game over screen comes, and the save is still
// there after a reload and after the browser is started again. Then the
// same input script is played in the page and by the native program, and
// their event traces must be the same; last, a browser with WebGL turned
// off is told so.
//
//   node browser-test.mjs SITE_DIR NATIVE_PROGRAM [REPORT_DIR]
//
// REPORT_DIR receives the screenshots and figures.json: when the first
// load had its downloads in, started the program and showed the main menu,
// and the length of the traces. scripts/measure-web gives the rest of the
// figures, against the native program's.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { CHROMIUM, CHROMIUM_ARGS, MENU_LOADED, SCREEN, loadFigures, startServer,
         watchMenuSteps } from './loopback.mjs';

const [site, nativeProgram, reportArg] = process.argv.slice(2);
if (!site || !nativeProgram) {
  console.error('usage: node browser-test.mjs SITE_DIR NATIVE_PROGRAM [REPORT_DIR]');
  process.exit(2);
}
const report = reportArg || fs.mkdtempSync(path.join(os.tmpdir(), 'kova-web-report-'));
fs.mkdirSync(report, { recursive: true });
const figures = {};

const RUN_LOADED = 'event 400 5';
const STEP_TIMEOUT = 60000;
// The main menu is due within 5 s of the page's load. This fails only at
// twice that, which a loaded machine does not reach (4.5 s on one core):
// what it catches is a load that waits for something it should not.
const MENU_LIMIT_MS = 10000;

function fail(message) {
  throw new Error(message);
}

// --- a page of the game and what it prints ---------------------------------

const pages = [];

class GamePage {
  constructor(page) {
    pages.push(this);
    this.page = page;
    this.lines = [];
    this.waiters = [];
    page.on('console', (message) => this.heard(message.text()));
    page.on('pageerror', (error) => this.heard('pageerror: ' + error.message));
  }

  heard(text) {
    for (const line of text.split('\n')) {
      this.lines.push(line);
    }
    this.waiters = this.waiters.filter((waiter) => !waiter.check());
  }

  // Resolves with the position just after the first line from `from` on
  // that `test` accepts, where the next wait starts.
  waitFor(test, what, from = 0, timeout = STEP_TIMEOUT) {
    const accepts = typeof test === 'string' ? (line) => line === test : test;
    return new Promise((resolve, reject) => {
      const waiter = {
        check: () => {
          const at = this.lines.findIndex((line, index) => index >= from && accepts(line));
          if (at < 0) {
            return false;
          }
          clearTimeout(waiter.timer);
          resolve(at + 1);
          return true;
        },
      };
      if (waiter.check()) {
        return;
      }
      waiter.timer = setTimeout(() => {
        this.waiters = this.waiters.filter((other) => other !== waiter);
        reject(new Error('no "' + what + '" within ' + timeout / 1000 + ' s; last lines:\n  ' +
                         this.lines.slice(-15).join('\n  ')));
      }, timeout);
      this.waiters.push(waiter);
    });
  }

  mark() {
    return this.lines.length;
  }

  async canvasBox() {
    const box = await this.page.locator('#canvas').boundingBox();
    if (!box) {
      fail('the page shows no canvas');
    }
    return box;
  }

  // A point of the game's 1366 x 768 screen on the page.
  async at(x, y) {
    const box = await this.canvasBox();
    return { x: box.x + (x * box.width) / SCREEN.width, y: box.y + (y * box.height) / SCREEN.height };
  }

  async click(x, y) {
    const point = await this.at(x, y);
    await this.page.mouse.click(point.x, point.y);
  }

  async drag(x1, y1, x2, y2) {
    const from = await this.at(x1, y1);
    const to = await this.at(x2, y2);
    await this.page.mouse.move(from.x, from.y);
    await this.page.mouse.down();
    await this.page.mouse.move(to.x, to.y, { steps: 8 });
    await this.page.mouse.up();
  }

  // A finger put down, moved and lifted, as a phone's browser reports it.
  async touchDrag(x1, y1, x2, y2) {
    const from = await this.at(x1, y1);
    const to = await this.at(x2, y2);
    const client = await this.page.context().newCDPSession(this.page);
    const touch = (type, point) =>
      client.send('Input.dispatchTouchEvent', { type, touchPoints: point ? [point] : [] });
    await touch('touchStart', from);
    for (let step = 1; step <= 8; ++step) {
      await touch('touchMove', { x: from.x + ((to.x - from.x) * step) / 8,
                                 y: from.y + ((to.y - from.y) * step) / 8 });
    }
    await touch('touchEnd', null);
    await client.detach();
  }

  // Presses until `line` is heard: a button works only once its scene has
  // finished coming in.
  async pressUntil(press, line, what) {
    const from = this.mark();
    for (let tries = 0; tries < 40; ++tries) {
      await press();
      try {
        return await this.waitFor(line, what, from, 500);
      } catch (notYet) {
        // pressed too early; again
      }
    }
    return this.waitFor(line, what, from);
  }

  save() {
    return this.page.evaluate(() => {
      const file = '/save/store.json';
      return window.Module && Module.FS.analyzePath(file).exists
        ? Module.FS.readFile(file, { encoding: 'utf8' }) : null;
    });
  }

  persisted() {
    return this.page.evaluate(() => window.Module && Module.kovaSave ? Module.kovaSave.persisted : 0);
  }

  // Colours of the canvas on a screenshot, at points of the game's screen.
  async colours(name, points) {
    const box = await this.canvasBox();
    const shot = await this.page.screenshot({ clip: box });
    fs.writeFileSync(path.join(report, name + '.png'), shot);
    return this.page.evaluate(async ({ data, points, screen }) => {
      const picture = new Image();
      picture.src = 'data:image/png;base64,' + data;
      await picture.decode();
      const canvas = document.createElement('canvas');
      canvas.width = picture.width;
      canvas.height = picture.height;
      const context = canvas.getContext('2d');
      context.drawImage(picture, 0, 0);
      const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
      const distinct = new Set();
      for (let i = 0; i < pixels.length; i += 4 * 97) {
        distinct.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
      }
      const sampled = points.map(([x, y]) => {
        const px = Math.floor((x * canvas.width) / screen.width);
        const py = Math.floor((y * canvas.height) / screen.height);
        const i = 4 * (py * canvas.width + px);
        return [pixels[i], pixels[i + 1], pixels[i + 2]];
      });
      return { distinct: distinct.size, sampled };
    }, { data: shot.toString('base64'), points, screen: SCREEN });
  }
}

async function openBrowser(profile) {
  return chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    headless: true,
    args: CHROMIUM_ARGS,
    viewport: SCREEN,
  });
}

async function openGame(context, address) {
  const page = context.pages()[0] || (await context.newPage());
  const game = new GamePage(page);
  await watchMenuSteps(page);
  await page.goto(address);
  return game;
}

// --- the checks --------------------------------------------------------------

const check = (condition, message) => {
  if (!condition) {
    fail(message);
  }
};

async function checkMenuPicture(game) {
  // The sky behind the title, the Play button and the banner strip.
  const { distinct, sampled } = await game.colours('menu', [[300, 60], [760, 300], [1200, 740]]);
  const [sky, play, banner] = sampled;
  check(distinct > 40, 'the menu is blank: ' + distinct + ' colours');
  check(sky[2] > 200 && sky[2] > sky[0] + 40, 'no sky behind the menu: ' + sky);
  check(play[1] > play[0] + 40 && play[1] > play[2] + 20, 'no green Play button: ' + play);
  check(banner[2] > banner[0] && banner[0] < 80, 'no banner strip: ' + banner);
}

// A page the player cannot see plays no frames: the game draws every frame
// it plays, and (almost) nothing while the window is minimised.
async function checkHiddenPageRests(game) {
  const client = await game.page.context().newCDPSession(game.page);
  const { windowId } = await client.send('Browser.getWindowForTarget');
  await game.page.evaluate(() => {
    window.kovaDraws = 0;
    for (const type of [WebGLRenderingContext, WebGL2RenderingContext]) {
      for (const name of ['drawArrays', 'drawElements']) {
        const draw = type.prototype[name];
        type.prototype[name] = function (...args) {
          ++window.kovaDraws;
          return draw.apply(this, args);
        };
      }
    }
  });
  const drawsIn = async (windowState) => {
    await client.send('Browser.setWindowBounds', { windowId, bounds: { windowState } });
    await game.page.waitForTimeout(300);
    const before = await game.page.evaluate(() => window.kovaDraws);
    await game.page.waitForTimeout(1000);
    return (await game.page.evaluate(() => window.kovaDraws)) - before;
  };
  const shown = await drawsIn('normal');
  const minimised = await drawsIn('minimized');
  await client.send('Browser.setWindowBounds', { windowId, bounds: { windowState: 'normal' } });
  await client.detach();
  check(shown > 30, 'the shown page drew only ' + shown + ' times in a second');
  // The browser may still show it a last frame or so as the window goes.
  check(minimised < shown / 10, 'the minimised page kept playing: ' + minimised +
        ' draws in a second, ' + shown + ' when shown');
}

async function playThrough(context, base) {
  const game = await openGame(context, base + '?--seed=5&--trace-events');
  await game.waitFor(MENU_LOADED, 'the main menu');
  Object.assign(figures, await loadFigures(game.page));
  check(figures.menuShownMs !== null && figures.menuShownMs < MENU_LIMIT_MS,
        'the main menu came ' + figures.menuShownMs + ' ms after the page\'s load');
  await game.page.waitForTimeout(1500);
  await checkMenuPicture(game);
  await checkHiddenPageRests(game);

  await game.pressUntil(() => game.click(683, 280), 'event 250', 'Play pressed');
  await game.waitFor(RUN_LOADED, 'the run loaded');
  await game.pressUntil(() => game.click(712, 570), 'event 212', 'the shop closed by Start');
  let from = game.mark();
  await game.page.keyboard.press('ArrowUp');
  await game.waitFor('event 202', 'a swipe up by the arrow key', from);
  await game.waitFor('event 201', 'the run begun', from);
  // The first run's first lesson asks for wings; a drag up gives them.
  const lesson = await game.waitFor('event 109 1', 'the first lesson', from);
  await game.drag(683, 600, 683, 250);
  await game.waitFor('event 202', 'a swipe up by a mouse drag', lesson);
  await game.waitFor('event 114', 'the form changed by the drag', lesson);
  let next = await game.waitFor('event 108', 'the lesson done', lesson);
  // The other lessons: tiny by a finger's swipe down, as on a phone, then
  // power and wings again, each by its key.
  const answers = [
    ['event 109 3', () => game.touchDrag(683, 250, 683, 600)],
    ['event 109 2', () => game.page.keyboard.press('ArrowRight')],
    ['event 109 1', () => game.page.keyboard.press('ArrowUp')],
  ];
  for (const [prompt, answer] of answers) {
    const asked = await game.waitFor(prompt, 'the lesson ' + prompt, next);
    await answer();
    next = await game.waitFor('event 108', 'the lesson ' + prompt + ' done', asked);
  }
  from = await game.waitFor('event 110', 'the run playing', next);

  // Every pause holds the run still; the form changes last, just before
  // the beast meets what it cannot pass.
  await game.page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
  await game.waitFor('event 207', 'the run paused by the lost focus', from);
  await game.colours('paused', []);
  await game.page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
  await game.page.keyboard.press('p');
  from = await game.waitFor('event 208', 'the run resumed after its countdown', from);
  await game.page.keyboard.press('p');
  await game.waitFor('event 207', 'the run paused by P', from);
  await game.page.keyboard.press('p');
  from = await game.waitFor('event 208', 'the run resumed again', from);
  await game.page.keyboard.press('ArrowRight');
  const changed = await game.waitFor('event 204', 'a swipe right by the arrow key', from);
  await game.waitFor('event 114', 'the form changed by the key', changed);
  await game.colours('run', []);

  from = await game.waitFor('event 115', 'the beast died', from);
  await game.pressUntil(() => game.click(850, 383), 'event 214', 'Give up pressed');
  await game.waitFor('event 400 6', 'the game over screen', from);
  await game.page.waitForTimeout(1500);
  await game.colours('game-over', []);
  return game;
}

// The save the run left, once the page says it is in IndexedDB.
async function waitForSave(game) {
  for (let waited = 0; waited < 20000; waited += 100) {
    const saved = await game.save();
    if (saved !== null && (await game.persisted()) > 0) {
      // A write-through may still be going: the last save is the one kept.
      await game.page.waitForTimeout(500);
      return game.save();
    }
    await game.page.waitForTimeout(100);
  }
  fail('the run left no save in IndexedDB');
}

// A save file nested past the JSON reader's limit, which it reports by
// throwing: that must be caught and the game start as the desktop one
// does (the file set aside), not stop the page.
async function checkDamagedSave(context) {
  const page = context.pages()[0];
  const game = new GamePage(page);
  await page.evaluate(async () => {
    const before = Module.kovaSave.persisted;
    Module.FS.writeFile('/save/store.json', '{"user": ' + '['.repeat(5000));
    Module.kovaSave.persist();
    while (Module.kovaSave.persisted === before) {
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  });
  await page.reload();
  await game.waitFor(MENU_LOADED, 'the main menu over a damaged save');
  check(!game.lines.some((line) => line.startsWith('pageerror')),
        'the page failed over a damaged save');
}

async function checkSaveKept(context, base, saved, how, reopen) {
  let page = context.pages()[0];
  if (!page) {
    page = await context.newPage();
  }
  const game = new GamePage(page);
  await reopen(page);
  try {
    await game.waitFor(MENU_LOADED, 'the main menu after ' + how);
  } finally {
    await page.screenshot({ path: path.join(report, 'after-' + how.replace(/ /g, '-') + '.png') });
  }
  const kept = await game.save();
  check(kept === saved, 'the save changed across ' + how + ':\n' + saved + '\n' + kept);
}

// With WebGL turned off the page says so, and the game does not start.
async function checkWithoutWebGL(base) {
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true,
                                          args: CHROMIUM_ARGS.concat(['--disable-3d-apis']) });
  try {
    const page = await browser.newPage({ viewport: SCREEN });
    await page.goto(base);
    const problem = page.locator('#problem');
    await problem.waitFor({ state: 'visible', timeout: STEP_TIMEOUT });
    const said = await problem.textContent();
    check(said.includes('WebGL'), 'without WebGL the page says: ' + said);
    check(await page.evaluate(() => window.Module === undefined), 'the game started without WebGL');
  } finally {
    await browser.close();
  }
}

// The same options and script, natively and in a fresh browser profile.
const TRACE_OPTIONS = ['--headless', '--seed', '7', '--window', '1366x768', '--frames', '4000',
                       '--trace-events'];
const TRACE_SCRIPT = new URL('trace-script.txt', import.meta.url);

function eventLines(text) {
  return text.split('\n').filter((line) => line.startsWith('event '));
}

function nativeTrace() {
  const save = fs.mkdtempSync(path.join(os.tmpdir(), 'kova-web-native-save-'));
  try {
    // The trace is a log: it goes to the standard error.
    const run = spawnSync(nativeProgram, TRACE_OPTIONS.concat(
      ['--input', TRACE_SCRIPT.pathname, '--save-dir', save]),
      { encoding: 'utf8', maxBuffer: 1 << 28 });
    check(run.status === 0, 'the native run failed (' + run.status + '): ' + run.stderr);
    return eventLines(run.stderr);
  } finally {
    fs.rmSync(save, { recursive: true, force: true });
  }
}

async function pageTrace(base) {
  fs.copyFileSync(TRACE_SCRIPT, path.join(site, 'trace-script.txt'));
  // The page reads "--name=value" and "--flag" from its address.
  const query = TRACE_OPTIONS.map((option, index) => {
    if (!option.startsWith('--')) {
      return null;
    }
    const value = TRACE_OPTIONS[index + 1];
    return value !== undefined && !value.startsWith('--')
      ? option + '=' + encodeURIComponent(value) : option;
  }).filter((part) => part !== null);
  query.push('--input=trace-script.txt');
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true,
                                          args: CHROMIUM_ARGS });
  try {
    const page = await browser.newPage({ viewport: SCREEN });
    const game = new GamePage(page);
    await page.goto(base + '?' + query.join('&'));
    await page.waitForFunction(() => window.kovaExitStatus !== undefined, null,
                               { timeout: 5 * STEP_TIMEOUT });
    check(await page.evaluate(() => window.kovaExitStatus) === 0, 'the page\'s run failed');
    return eventLines(game.lines.join('\n'));
  } finally {
    await browser.close();
  }
}

async function compareTraces(base) {
  const native = nativeTrace();
  const web = await pageTrace(base);
  check(native.length > 100, 'the native trace is too short: ' + native.length + ' lines');
  const at = native.findIndex((line, index) => line !== web[index]);
  check(at < 0 && web.length === native.length,
        'the page\'s trace differs from the native one at line ' + (at < 0 ? native.length : at) +
        ': "' + web[at] + '" in the page, "' + native[at] + '" natively');
  figures.traceLines = native.length;
}

async function main() {
  const { server, base } = await startServer(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kova-web-profile-'));
  try {
    let context = await openBrowser(profile);
    const game = await playThrough(context, base);
    const saved = await waitForSave(game);
    await checkSaveKept(context, base, saved, 'a reload', (page) => page.reload());
    await context.close();
    context = await openBrowser(profile);
    await checkSaveKept(context, base, saved, 'a browser restart', (page) => page.goto(base + '?--trace-events'));
    await checkDamagedSave(context);
    await context.close();
    await compareTraces(base);
    await checkWithoutWebGL(base);
  } finally {
    server.kill();
    fs.writeFileSync(path.join(report, 'figures.json'), JSON.stringify(figures, null, 1));
    pages.forEach((game, index) => {
      fs.writeFileSync(path.join(report, 'console-' + (index + 1) + '.txt'), game.lines.join('\n'));
    });
  }
}

main().then(() => {
  console.log('web test: passed (the main menu ' + figures.menuShownMs + ' ms after the page\'s ' +
              'load); screenshots and figures in ' + report);
}, (error) => {
  console.error('web test: FAILED: ' + error.message);
  process.exit(1);
});
