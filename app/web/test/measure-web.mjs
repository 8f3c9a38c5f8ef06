// The browser build's figures against the native window program's, on the
// same machine in the same run: the time to the main menu, frame times on
// the menu and in a run, memory, what the first play downloads and the
// size of the program. Each round measures both sides once; the table
// gives the median of the rounds and their range.
//
//   node measure-web.mjs SITE_DIR NATIVE_PROGRAM OUT_JSON [ROUNDS]
//
// The native program needs a display (run under xvfb-run); both sides
// start from an empty save, at 1366 x 768, with sound.
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { CHROMIUM, CHROMIUM_ARGS, MENU_LOADED, MENU_STEPS, SCREEN, loadFigures, startServer,
         watchMenuSteps } from './loopback.mjs';

const [site, nativeProgram, outFile, roundsArg] = process.argv.slice(2);
if (!site || !nativeProgram || !outFile) {
  console.error('usage: node measure-web.mjs SITE_DIR NATIVE_PROGRAM OUT_JSON [ROUNDS]');
  process.exit(2);
}
const ROUNDS = Number(roundsArg || 3);
if (!Number.isInteger(ROUNDS) || ROUNDS < 1) {
  console.error('measure-web: ROUNDS must be a whole number above 0, not ' + roundsArg);
  process.exit(2);
}
// A window lower than 720 pixels plays the small pictures.
const SMALL_SCREEN = { width: 1138, height: 640 };
const MENU_OPTIONS = ['--scene', 'menu', '--frames', '600', '--stats'];
const RUN_OPTIONS = ['--scene', 'run', '--autoplay', '--seed', '1', '--frames', '1800', '--stats'];
const TIMEOUT = 180000;

// "frames 600, frame time mean 9.64 ms, p99 11.10 ms, ... resident 131072 kB
// now, 131072 kB peak, ..." (the browser's resident figure is the
// program's memory).
function parseStats(text) {
  const match = /frames (\d+), frame time mean ([\d.]+) ms, p99 ([\d.]+) ms, max ([\d.]+) ms,.*resident \d+ kB now, (\d+) kB peak/
    .exec(text);
  if (!match) {
    throw new Error('no --stats line in:\n' + text.slice(-2000));
  }
  return { frames: Number(match[1]), meanMs: Number(match[2]), p99Ms: Number(match[3]),
           maxMs: Number(match[4]), residentPeakKb: Number(match[5]) };
}

// --- the page ----------------------------------------------------------------

function pageAddress(base, options) {
  const query = [];
  for (let i = 0; i < options.length; ++i) {
    const value = options[i + 1];
    if (value !== undefined && !value.startsWith('--')) {
      query.push(options[i] + '=' + encodeURIComponent(value));
      ++i;
    } else {
      query.push(options[i]);
    }
  }
  return base + '?' + query.join('&');
}

// The browser's processes below this one, and the peak resident memory of
// the page's (the largest renderer) and of the GPU process.
function browserMemory() {
  const parents = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (/^\d+$/.test(entry)) {
      try {
        const stat = fs.readFileSync('/proc/' + entry + '/stat', 'utf8');
        parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
      } catch (gone) {
        // ended meanwhile
      }
    }
  }
  const below = (pid) => {
    for (let at = parents.get(pid); at !== undefined && at > 1; at = parents.get(at)) {
      if (at === process.pid) {
        return true;
      }
    }
    return false;
  };
  const peaks = { rendererPeakKb: 0, gpuPeakKb: 0 };
  for (const pid of parents.keys()) {
    if (!below(pid)) {
      continue;
    }
    try {
      const command = fs.readFileSync('/proc/' + pid + '/cmdline', 'utf8');
      const peak = Number(/VmHWM:\s+(\d+)/.exec(fs.readFileSync('/proc/' + pid + '/status', 'utf8'))[1]);
      if (command.includes('--type=renderer')) {
        peaks.rendererPeakKb = Math.max(peaks.rendererPeakKb, peak);
      } else if (command.includes('--type=gpu-process')) {
        peaks.gpuPeakKb = Math.max(peaks.gpuPeakKb, peak);
      }
    } catch (gone) {
      // ended meanwhile
    }
  }
  return peaks;
}

// Each visit in a browser of its own: an empty cache and an empty save.
async function inBrowser(viewport, visit) {
  const browser = await chromium.launch({ executablePath: CHROMIUM, headless: true,
                                          args: CHROMIUM_ARGS });
  try {
    const page = await browser.newPage({ viewport });
    const lines = [];
    page.on('console', (message) => lines.push(message.text()));
    return await visit(page, lines);
  } finally {
    await browser.close();
  }
}

// The first load: its moments and every byte it fetched.
function webLoad(base, viewport) {
  return inBrowser(viewport, async (page) => {
    await watchMenuSteps(page);
    await page.goto(pageAddress(base, ['--trace-events']));
    await page.waitForFunction((line) => line in window.kovaSteps, MENU_LOADED,
                               { timeout: TIMEOUT });
    const bytes = await page.evaluate(() => performance.getEntriesByType('navigation')
      .concat(performance.getEntriesByType('resource'))
      .reduce((sum, entry) => sum + entry.encodedBodySize, 0));
    return Object.assign(await loadFigures(page), { downloadBytes: bytes });
  });
}

function webFrames(base, options) {
  return inBrowser(SCREEN, async (page, lines) => {
    await page.goto(pageAddress(base, options));
    await page.waitForFunction(() => window.kovaExitStatus !== undefined, null,
                               { timeout: TIMEOUT });
    if ((await page.evaluate(() => window.kovaExitStatus)) !== 0) {
      throw new Error('the page\'s game failed:\n' + lines.slice(-20).join('\n'));
    }
    return Object.assign(parseStats(lines.join('\n')), browserMemory());
  });
}

// --- the native program ------------------------------------------------------

// An empty save and settings folder for each run, so the machine's own
// stay as they are.
async function withFolders(run) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'kova-measure-'));
  try {
    return await run(['--window', SCREEN.width + 'x' + SCREEN.height, '--save-dir', folder + '/save'],
                     Object.assign({}, process.env, { XDG_CONFIG_HOME: folder + '/config' }));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// From the start of the process to each of the game's steps to its main
// menu, as the page counts them.
function nativeLaunch() {
  return withFolders((common, env) => new Promise((resolve, reject) => {
    const started = process.hrtime.bigint();
    const game = spawn(nativeProgram, ['--trace-events'].concat(common),
                       { env, stdio: ['ignore', 'ignore', 'pipe'] });
    const figures = {};
    let heard = '';
    game.stderr.on('data', (chunk) => {
      const ms = Math.round(Number(process.hrtime.bigint() - started) / 1e6);
      heard += chunk;
      const lines = heard.split('\n');
      for (const [name, line] of Object.entries(MENU_STEPS)) {
        if (!(name in figures) && lines.includes(line)) {
          figures[name] = ms;
        }
      }
      if ('menuShownMs' in figures) {
        game.kill('SIGTERM');
      }
    });
    game.on('exit', () => {
      if ('menuShownMs' in figures) {
        resolve(figures);
      } else {
        reject(new Error('the native program showed no main menu:\n' + heard.slice(-2000)));
      }
    });
  }));
}

function nativeFrames(options) {
  return withFolders((common, env) => {
    const run = spawnSync(nativeProgram, options.concat(common),
                          { env, encoding: 'utf8', maxBuffer: 1 << 26, timeout: TIMEOUT });
    if (run.status !== 0) {
      throw new Error('the native program failed (' + run.status + '):\n' + run.stderr.slice(-2000));
    }
    return parseStats(run.stdout);
  });
}

// --- sizes -------------------------------------------------------------------

function folderBytes(folder) {
  let sum = 0;
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const at = path.join(folder, entry.name);
    sum += entry.isDirectory() ? folderBytes(at) : fs.statSync(at).size;
  }
  return sum;
}

// What the native program reads: the Resources beside it, which hold
// every resolution; a player's screen uses the shared files and one.
function sizes() {
  const resources = path.join(path.dirname(nativeProgram), 'Resources');
  const all = folderBytes(resources);
  const hd = folderBytes(path.join(resources, 'hd'));
  const sd = folderBytes(path.join(resources, 'sd'));
  const stripped = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'kova-measure-')), 'program');
  const strip = spawnSync('strip', ['-o', stripped, nativeProgram]);
  const strippedBytes = strip.status === 0 ? fs.statSync(stripped).size : null;
  fs.rmSync(path.dirname(stripped), { recursive: true, force: true });
  return {
    wasmBytes: fs.statSync(path.join(site, 'kova-running.wasm')).size,
    programScriptBytes: fs.statSync(path.join(site, 'kova-running.js')).size,
    nativeProgramBytes: fs.statSync(nativeProgram).size,
    nativeProgramStrippedBytes: strippedBytes,
    nativeResourcesBytes: all,
    nativeResourcesHdBytes: all - sd,
    nativeResourcesSdBytes: all - hd,
  };
}

// --- the rounds and the table ------------------------------------------------

async function round(base) {
  const web = {
    loadHd: await webLoad(base, SCREEN),
    loadSd: await webLoad(base, SMALL_SCREEN),
    menu: await webFrames(base, MENU_OPTIONS),
    run: await webFrames(base, RUN_OPTIONS),
  };
  const native = {
    launch: await nativeLaunch(),
    menu: await nativeFrames(MENU_OPTIONS),
    run: await nativeFrames(RUN_OPTIONS),
  };
  return { web, native };
}

function figure(rounds, pick) {
  const values = rounds.map(pick).filter((value) => value !== null && value !== undefined)
    .sort((a, b) => a - b);
  if (values.length === 0) {
    return null;
  }
  const middle = Math.floor(values.length / 2);
  const median = values.length % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  return { median, min: values[0], max: values[values.length - 1] };
}

function shown(value, unit, digits) {
  if (value === null) {
    return '-';
  }
  const text = (number) => number.toFixed(digits);
  return value.min === value.max ? text(value.median) + ' ' + unit
    : text(value.median) + ' ' + unit + ' (' + text(value.min) + '-' + text(value.max) + ')';
}

function summarize(rounds, size) {
  const ms = (pick) => figure(rounds, pick);
  const s = (pick) => figure(rounds, (r) => pick(r) / 1000);
  const mb = (bytes) => ({ median: bytes / 1e6, min: bytes / 1e6, max: bytes / 1e6 });
  const mbOf = (pick) => figure(rounds, (r) => pick(r) / 1024);
  const mbBytes = (pick) => figure(rounds, (r) => pick(r) / 1e6);
  return [
    ['page load / launch to main menu', shown(s((r) => r.web.loadHd.menuShownMs), 's', 2),
     shown(s((r) => r.native.launch.menuShownMs), 's', 2)],
    ['  at ' + SMALL_SCREEN.width + ' x ' + SMALL_SCREEN.height + ', small pictures',
     shown(s((r) => r.web.loadSd.menuShownMs), 's', 2), ''],
    ['  downloads in, program started', shown(ms((r) => r.web.loadHd.downloadedMs), 'ms', 0) +
     ', ' + shown(ms((r) => r.web.loadHd.startedMs), 'ms', 0), ''],
    ['  launch done (the splash on)', shown(ms((r) => r.web.loadHd.launchedMs), 'ms', 0),
     shown(ms((r) => r.native.launch.launchedMs), 'ms', 0)],
    ['  splash done', shown(ms((r) => r.web.loadHd.splashDoneMs), 'ms', 0),
     shown(ms((r) => r.native.launch.splashDoneMs), 'ms', 0)],
    ['menu frame time mean', shown(ms((r) => r.web.menu.meanMs), 'ms', 2),
     shown(ms((r) => r.native.menu.meanMs), 'ms', 2)],
    ['menu frame time p99', shown(ms((r) => r.web.menu.p99Ms), 'ms', 2),
     shown(ms((r) => r.native.menu.p99Ms), 'ms', 2)],
    ['run frame time mean', shown(ms((r) => r.web.run.meanMs), 'ms', 2),
     shown(ms((r) => r.native.run.meanMs), 'ms', 2)],
    ['run frame time p99', shown(ms((r) => r.web.run.p99Ms), 'ms', 2),
     shown(ms((r) => r.native.run.p99Ms), 'ms', 2)],
    ['memory in a run: the program', shown(mbOf((r) => r.web.run.residentPeakKb), 'MB', 0) +
     ' wasm', shown(mbOf((r) => r.native.run.residentPeakKb), 'MB', 0) + ' resident peak'],
    ['  the page\'s renderer, GPU process', shown(mbOf((r) => r.web.run.rendererPeakKb), 'MB', 0) +
     ', ' + shown(mbOf((r) => r.web.run.gpuPeakKb), 'MB', 0) + ' peak', ''],
    ['first play download, large pictures', shown(mbBytes((r) => r.web.loadHd.downloadBytes), 'MB', 1),
     shown(mb(size.nativeResourcesHdBytes), 'MB', 1) + ' Resources'],
    ['first play download, small pictures', shown(mbBytes((r) => r.web.loadSd.downloadBytes), 'MB', 1),
     shown(mb(size.nativeResourcesSdBytes), 'MB', 1) + ' Resources'],
    ['program', shown(mb(size.wasmBytes), 'MB', 2) + ' .wasm + ' +
     shown(mb(size.programScriptBytes), 'MB', 2) + ' .js',
     (size.nativeProgramStrippedBytes === null ? '-'
       : shown(mb(size.nativeProgramStrippedBytes), 'MB', 2)) + ' stripped'],
  ];
}

function printTable(rows) {
  const widths = [0, 1, 2].map((column) => Math.max(...rows.map((row) => row[column].length)));
  const line = (row) => row.map((cell, column) => cell.padEnd(widths[column])).join('  ').trimEnd();
  console.log(line(['', 'web (headless Chromium)', 'native (window)']));
  rows.forEach((row) => console.log(line(row)));
}

async function main() {
  const { server, base } = await startServer(site);
  const rounds = [];
  try {
    for (let i = 0; i < ROUNDS; ++i) {
      console.error('measure-web: round ' + (i + 1) + ' of ' + ROUNDS);
      rounds.push(await round(base));
    }
  } finally {
    server.kill();
  }
  const size = sizes();
  const rows = summarize(rounds, size);
  const machine = { cpus: os.cpus().length, loadAverage: os.loadavg(), chromium: CHROMIUM };
  fs.mkdirSync(path.dirname(outFile), { recursive: true });
  fs.writeFileSync(outFile, JSON.stringify({ machine, sizes: size, rounds, table: rows }, null, 1));
  printTable(rows);
  console.log('measure-web: every round in ' + outFile);
}

main().catch((error) => {
  console.error('measure-web: FAILED: ' + error.message);
  process.exit(1);
});
