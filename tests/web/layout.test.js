// The page on a tall phone: the canvas fills a 20:9 portrait screen at the device's own pixels, the game lays out
// for that shape (no black bars), and the canvas follows the screen when it turns.
'use strict';

const assert = require('node:assert/strict');
const zlib = require('node:zlib');
const { after, before, test } = require('node:test');
const { serve, launch, WebPage } = require('./WebPage');

// A 1080 x 2400 phone: 432 x 960 CSS pixels at 2.5 device pixels each.
const PHONE = { viewport: { width: 432, height: 960 }, deviceScaleFactor: 2.5, isMobile: true, hasTouch: true };

let server;
let browser;
let page;

before(async () => {
  server = await serve();
  browser = await launch();
  page = await WebPage.open(browser, `http://127.0.0.1:${server.address().port}/`, PHONE);
});

after(async () => {
  if (page) await page.close();
  if (browser) await browser.close();
  if (server) server.close();
});

// The pixels of a PNG as Chromium writes its screenshots (8-bit RGB or RGBA, not interlaced).
function decodePng(inBuffer) {
  const width = inBuffer.readUInt32BE(16);
  const height = inBuffer.readUInt32BE(20);
  const channels = { 2: 3, 6: 4 }[inBuffer[25]];
  assert.ok(inBuffer[24] === 8 && channels && inBuffer[28] === 0, 'an 8-bit RGB(A) PNG without interlace');
  const parts = [];
  for (let at = 8; at < inBuffer.length;) {
    const length = inBuffer.readUInt32BE(at);
    if (inBuffer.toString('ascii', at + 4, at + 8) === 'IDAT') parts.push(inBuffer.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(parts));
  const stride = width * channels;
  const pixels = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const corner = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      pixels[y * stride + x] = (value + predicted) & 0xff;
    }
  }
  return { width, height, at: (x, y) => [...pixels.subarray(y * stride + x * channels, y * stride + x * channels + 3)] };
}

// Rows (or columns) of the picture at its edges that are all one dark colour: a letterbox's bars, or the page's
// own background where the canvas does not reach.
function darkEdges(inImage) {
  const dark = ([r, g, b]) => r < 40 && g < 45 && b < 60;
  const rowDark = (y) => [0.1, 0.5, 0.9].every((share) => dark(inImage.at(Math.floor(share * (inImage.width - 1)), y)));
  const columnDark = (x) => [0.1, 0.5, 0.9].every((share) => dark(inImage.at(x, Math.floor(share * (inImage.height - 1)))));
  return { top: rowDark(0), bottom: rowDark(inImage.height - 1), left: columnDark(0), right: columnDark(inImage.width - 1) };
}

async function canvasBox() {
  return page.page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { width: canvas.width, height: canvas.height, left: box.left, top: box.top, cssWidth: box.width, cssHeight: box.height };
  });
}

// The canvas takes its new size a frame or two after the page's.
async function settle() {
  for (let frame = 0; frame < 10; ++frame) await page.nextFrames();
}

test('the canvas fills a 20:9 phone at its own pixels and the frame has no bars', async () => {
  await settle();
  const box = await canvasBox();
  assert.deepEqual(box, { width: 1080, height: 2400, left: 0, top: 0, cssWidth: 432, cssHeight: 960 });
  const shot = decodePng(await page.page.screenshot());
  assert.deepEqual(darkEdges(shot), { top: false, bottom: false, left: false, right: false });
});

test('turned to landscape the canvas is a phone-shaped column, and back in portrait it fills again', async () => {
  await page.page.setViewportSize({ width: 960, height: 432 });
  await settle();
  const turned = await canvasBox();
  assert.equal(turned.cssHeight, 432);
  assert.ok(Math.abs(turned.cssWidth - 432 * 9 / 16) <= 1, `width ${turned.cssWidth}`);
  assert.ok(Math.abs(turned.height - 432 * 2.5) <= 1, `pixels ${turned.height}`);

  await page.page.setViewportSize(PHONE.viewport);
  await settle();
  assert.deepEqual(await canvasBox(), { width: 1080, height: 2400, left: 0, top: 0, cssWidth: 432, cssHeight: 960 });
  const shot = decodePng(await page.page.screenshot());
  assert.deepEqual(darkEdges(shot), { top: false, bottom: false, left: false, right: false });
});

test('the insets the browser reports for a notch and a home bar keep the controls clear of them', async () => {
  const before = await page.locate('Next');
  assert.ok(!before.error, before.error);
  const cdp = await page.context.newCDPSession(page.page);
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 40, bottom: 20 } });
  await page.page.evaluate(() => window.dispatchEvent(new Event('resize')));
  await settle();
  // In the canvas's pixels: 2.5 to a CSS pixel.
  assert.deepEqual(await page.page.evaluate(() => Module.safeAreaInsets), { top: 100, bottom: 50 });
  const after = await page.locate('Next');
  assert.ok(Math.abs(after.y - (before.y - 20)) <= 1.5, `"Next" from ${before.y} to ${after.y}`);
  const shot = decodePng(await page.page.screenshot());
  assert.deepEqual(darkEdges(shot), { top: false, bottom: false, left: false, right: false },
    'the header and the background still reach the edges');
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
});
