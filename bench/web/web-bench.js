// Figures of the browser build (build/web/, scripts/build-web.sh first), in Debian's headless chromium from
// loopback:
//   - the compressed download: every file of the page, gzip at level 6 as a web server sends them;
//   - navigation to the first drawn frame (the median of several fresh loads);
//   - a frame of the 6x4 board: the script time of each frame while the board is shown (median and 95th
//     percentile), the levels unlocked in the profile beforehand.
// usage: node bench/web/web-bench.js   (the tests' playwright-core: npm ci in tests/web first)
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve, launch, WebPage, WEB } = require('../../tests/web/WebPage');

const LOADS = 7;
const BOARD_SECONDS = 4;

function median(inValues) {
  const sorted = [...inValues].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function percentile(inValues, inShare) {
  const sorted = [...inValues].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * inShare))];
}

function downloadSizes() {
  const files = fs.readdirSync(WEB).filter((name) => fs.statSync(path.join(WEB, name)).isFile());
  let raw = 0;
  let compressed = 0;
  for (const name of files) {
    const bytes = fs.readFileSync(path.join(WEB, name));
    const gzip = zlib.gzipSync(bytes, { level: 6 }).length;
    raw += bytes.length;
    compressed += gzip;
    console.log(`  ${name.padEnd(16)} ${(bytes.length / 1e6).toFixed(2).padStart(6)} MB, gzip ${(gzip / 1e6).toFixed(2).padStart(6)} MB`);
  }
  console.log(`download: ${(raw / 1e6).toFixed(2)} MB, compressed ${(compressed / 1e6).toFixed(2)} MB (goal < 3 MB)`);
}

async function firstFrames(inBrowser, inUrl) {
  const times = [];
  for (let load = 0; load < LOADS; ++load) {
    const page = await WebPage.open(inBrowser, inUrl);
    times.push(await page.page.evaluate(() => window.solvenneFirstFrame));
    await page.close();
  }
  console.log(`navigation to first frame: median ${median(times).toFixed(0)} ms of ${LOADS} loads ` +
              `(${times.map((t) => t.toFixed(0)).join(', ')}) (goal < 1000 ms)`);
}

async function boardFrames(inBrowser, inUrl) {
  const page = await WebPage.open(inBrowser, inUrl);
  for (let panel = 0; panel < 3; ++panel) await page.tap('Next');
  await page.tap('Yes');
  await page.tap('Participant ID');
  await page.page.keyboard.type('BENCH1');
  await page.tap('Check');
  await page.tap('Confirm');
  await page.tap('Memory list', { timeout: 30000 });
  // Every level open, as after buying them all (a first start has written no game data yet; the other fields
  // keep their defaults).
  const gameData = JSON.parse((await page.readDataFile('GameData.json')) || '{}');
  gameData.MatchingLevelsUnlocked = Array(7).fill(true);
  await page.page.evaluate((text) => Module.FS.writeFile('/libsdl/Dravik/Solvenne/GameData.json', text), JSON.stringify(gameData));
  await page.page.evaluate(() => Module.syncDataFolder());
  await page.dataSaved();
  await page.reload();
  await page.tap('6x4', { timeout: 30000 });
  await page.tap('Card matching');
  await page.tap('Play');
  await page.tap('Got it');
  await page.tap('Skip', { timeout: 20000 });
  await page.tap('Confirm');
  await page.page.waitForTimeout(1500);
  const samples = await page.page.evaluate((seconds) => new Promise((resolve) => {
    const times = [];
    const onFrame = Module.onFrame;
    Module.onFrame = (milliseconds) => { times.push(milliseconds); onFrame(milliseconds); };
    setTimeout(() => { Module.onFrame = onFrame; resolve(times); }, seconds * 1000);
  }), BOARD_SECONDS);
  console.log(`6x4 board frame: median ${median(samples).toFixed(2)} ms, 95th percentile ` +
              `${percentile(samples, 0.95).toFixed(2)} ms, longest ${Math.max(...samples).toFixed(2)} ms ` +
              `over ${samples.length} frames (goal < 8.3 ms)`);
  await page.close();
}

(async () => {
  downloadSizes();
  const server = await serve();
  const browser = await launch();
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    await firstFrames(browser, url);
    await boardFrames(browser, url);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
