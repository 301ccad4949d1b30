// The browser build under test: build/web/ served from loopback, opened in Debian's chromium through
// playwright-core, and played as a participant plays it, by clicks and typing into the page.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '..', '..');
const WEB = path.join(ROOT, 'build', 'web');
const DATA_FOLDER = '/libsdl/Dravik/Solvenne';
const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.data': 'application/octet-stream',
};

// Compressed once per content, as a server of static files keeps them compressed.
const gzipCache = new Map();
function compressed(inName, inBody) {
  const cached = gzipCache.get(inName);
  if (cached && cached.body.equals(inBody)) return cached.gzip;
  const gzip = zlib.gzipSync(inBody, { level: 6 });
  gzipCache.set(inName, { body: inBody, gzip });
  return gzip;
}

// A static server of build/web/ on 127.0.0.1 (an ephemeral port), compressing as a web server would; extra
// files (a deployment.json) come from inExtra, and inHandle may answer a request itself (returns true).
function serve(inExtra = {}, inHandle = () => false) {
  const server = http.createServer((request, response) => {
    if (inHandle(request, response)) return;
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    let body = inExtra[name] === undefined ? undefined : Buffer.from(inExtra[name]);
    if (body === undefined) {
      const file = path.join(WEB, path.normalize(name));
      if (!file.startsWith(WEB + path.sep) || !fs.existsSync(file)) {
        response.writeHead(404);
        response.end();
        return;
      }
      body = fs.readFileSync(file);
    }
    const headers = { 'Content-Type': TYPES[path.extname(name)] || 'application/octet-stream', 'Cache-Control': 'no-store' };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = compressed(name, body);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function launch() {
  return chromium.launch({
    executablePath: process.env.SOLVENNE_CHROMIUM || '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
}

// One page of a browser profile of its own, portrait at a phone's size (or inContextOptions' own), touch and mouse
// both.
class WebPage {
  static async open(inBrowser, inUrl, inContextOptions = {}) {
    const context = await inBrowser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, ...inContextOptions });
    const page = await context.newPage();
    const webPage = new WebPage(context, page, inUrl);
    page.on('console', (message) => webPage.log.push(message.text()));
    page.on('pageerror', (error) => webPage.log.push('page error: ' + error.message));
    await webPage.load();
    return webPage;
  }

  constructor(inContext, inPage, inUrl) {
    this.context = inContext;
    this.page = inPage;
    this.url = inUrl;
    this.log = [];
  }

  async load() {
    const started = Date.now();
    await this.page.goto(this.url);
    await this.page.waitForFunction(() => window.solvenneFirstFrame !== undefined, null, { timeout: 30000 });
    return Date.now() - started;
  }

  async reload() {
    await this.page.reload();
    await this.page.waitForFunction(() => window.solvenneFirstFrame !== undefined, null, { timeout: 30000 });
  }

  // Where the one tappable control showing inText is now (or, with inObject, where a tap on the object at that
  // path lands), in page coordinates; {error} when there is none.
  async locate(inText, inObject = false) {
    return this.page.evaluate(([text, object]) => {
      const bytes = Module.lengthBytesUTF8(text) + 1;
      const pointer = Module._malloc(bytes);
      Module.stringToUTF8(text, pointer, bytes);
      const locate = object ? Module._SolvenneLocateObject : Module._SolvenneLocateText;
      const answer = JSON.parse(Module.UTF8ToString(locate(pointer)));
      Module._free(pointer);
      if (answer.error) return { error: answer.error, tappable: answer.tappable };
      const box = document.getElementById('canvas').getBoundingClientRect();
      return { x: box.left + answer.x, y: box.top + answer.y };
    }, [inText, inObject]);
  }

  // Taps the object at inPath (a card of the board) with a finger.
  async tapObject(inPath) {
    const found = await this.locate(inPath, true);
    if (found.error) throw new Error(`cannot tap ${inPath}: ${found.error}`);
    await this.page.touchscreen.tap(found.x, found.y);
    await this.nextFrames();
  }

  async nextFrames() {
    await this.page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  }

  // Waits, as a participant does, until a control shows inText, then clicks it (or taps it with inTouch).
  async tap(inText, { timeout = 20000, touch = false } = {}) {
    const deadline = Date.now() + timeout;
    let found = await this.locate(inText);
    while (found.error && Date.now() < deadline) {
      await this.page.waitForTimeout(100);
      found = await this.locate(inText);
    }
    if (found.error) {
      throw new Error(`no control shows "${inText}": ${found.error}; tappable: ${JSON.stringify(found.tappable)}`);
    }
    if (touch) {
      await this.page.touchscreen.tap(found.x, found.y);
    } else {
      await this.page.mouse.click(found.x, found.y);
    }
    // The game reads input once a frame: one frame passes before the next look.
    await this.nextFrames();
  }

  // The texts of every tappable control now.
  async tappable() {
    return (await this.locate('\u0000')).tappable || [];
  }

  async shows(inText) {
    return !(await this.locate(inText)).error;
  }

  // The first start: through the welcome panels, the participant ID typed and confirmed, to the menu.
  async firstStart(inParticipantID) {
    for (let panel = 0; panel < 3; ++panel) await this.tap('Next', { touch: panel === 0 });
    await this.tap('Yes');
    await this.tap('Participant ID');
    await this.page.keyboard.type(inParticipantID);
    await this.tap('Check');
    await this.tap('Confirm');
    await this.tap('Memory list', { timeout: 30000 });
  }

  // One memory list, from the menu (or, with inFromMenu false, the next list after "Continue"): the first three
  // options picked once they show, "Done", "Continue". Returns the words picked.
  async playMemoryList(inFromMenu = true) {
    if (inFromMenu) await this.tap('Play');
    await this.tap('Got it', { timeout: 20000 });
    // The words show for a second each; the options fade in after them.
    const deadline = Date.now() + 40000;
    let options = [];
    while (options.length < 3 && Date.now() < deadline) {
      await this.page.waitForTimeout(200);
      options = (await this.tappable()).filter((text) => !['Done', 'Back', 'Pause'].includes(text));
    }
    if (options.length < 3) throw new Error('the options did not show: ' + JSON.stringify(options));
    const picked = options.slice(0, 3);
    for (const word of picked) await this.tap(word);
    await this.tap('Done');
    await this.tap('Continue', { timeout: 20000 });
    return picked;
  }

  // Resolves once every change of the data folder has reached the browser's storage.
  async dataSaved() {
    await this.page.waitForFunction(() => !Module.dataFolderPending(), null, { timeout: 10000 });
  }

  async readDataFile(inName) {
    return this.page.evaluate(([folder, name]) => {
      try {
        return Module.FS.readFile(folder + '/' + name, { encoding: 'utf8' });
      } catch (error) {
        return null;
      }
    }, [DATA_FOLDER, inName]);
  }

  async close() {
    await this.context.close();
  }
}

// A test file's page: build/web/ on a loopback server of its own (serve's arguments), in a browser of its own.
// inExtra may be a function of the page's origin. close() ends all three.
async function openSession(inExtra = {}, inHandle = undefined) {
  const session = { page: null, browser: null, server: null };
  const extra = {};
  session.server = await serve(extra, inHandle);
  session.origin = `http://127.0.0.1:${session.server.address().port}`;
  Object.assign(extra, typeof inExtra === 'function' ? inExtra(session.origin) : inExtra);
  session.browser = await launch();
  session.page = await WebPage.open(session.browser, session.origin + '/');
  session.close = async () => {
    if (session.page) await session.page.close();
    if (session.browser) await session.browser.close();
    if (session.server) session.server.close();
  };
  return session;
}

module.exports = { serve, launch, openSession, WebPage, ROOT, WEB };
