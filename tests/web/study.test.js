// A study named by the deployment settings served beside the page is the study the page plays: its file is
// fetched into the data folder, as a phone keeps it beside its deployment settings.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, test } = require('node:test');
const { launch, openSession, serve } = require('./WebPage');

const STUDY = fs.readFileSync(path.join(__dirname, '../../docs/studies/recognition.json'), 'utf8');
let session;
let page;

before(async () => {
  session = await openSession({
    'deployment.json': JSON.stringify({ study: 'studies/recognition.json' }),
    'studies/recognition.json': STUDY,
  });
  page = session.page;
});

after(async () => {
  if (session) await session.close();
});

test('the deployment\'s study file is fetched into the data folder', async () => {
  await page.firstStart('STUDY1');
  assert.equal(await page.readDataFile('studies/recognition.json'), STUDY);
});

test('its lists end in the word-by-word test it asks for', async () => {
  await page.tap('Play');
  await page.tap('Got it', { timeout: 20000 });
  // The study shows its words for a second and a half each, then asks of each word whether it was seen.
  await page.tap('Seen', { timeout: 60000 });
  assert.ok(await page.shows('1'), 'no confidence question after "Seen"');
  assert.deepEqual(page.log.filter((line) => /page error|could not be fetched|not a path beside/.test(line)), []);
});

test('a study that cannot be fetched stops the start and the page says why', async () => {
  // Not a session: the game never draws its first frame.
  const server = await serve({ 'deployment.json': JSON.stringify({ study: 'studies/missing.json' }) });
  const browser = await launch();
  try {
    const tab = await browser.newPage();
    await tab.goto(`http://127.0.0.1:${server.address().port}/`);
    await tab.waitForFunction(() => /could not start/.test(document.getElementById('status').textContent), null,
      { timeout: 30000 });
    const status = await tab.evaluate(() => document.getElementById('status').textContent);
    assert.match(status, /^The game could not start: .*studies\/missing\.json: the study file cannot be read/);
    assert.equal(await tab.evaluate(() => document.getElementById('loading').hidden), false);
  } finally {
    await browser.close();
    server.close();
  }
});
