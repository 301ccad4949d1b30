// The browser build played end to end: the first start and one memory list by clicks and typing, the record
// kept in the browser's storage across a reload.
'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { serve, launch, WebPage } = require('./WebPage');

let server;
let browser;
let page;

before(async () => {
  server = await serve();
  browser = await launch();
  page = await WebPage.open(browser, `http://127.0.0.1:${server.address().port}/`);
});

after(async () => {
  if (page) await page.close();
  if (browser) await browser.close();
  if (server) server.close();
});

test('the first start takes the participant ID typed into the page', async () => {
  for (let panel = 0; panel < 3; ++panel) {
    await page.tap('Next', { touch: panel === 0 });
  }
  await page.tap('Yes');
  await page.tap('Participant ID');
  // Typed as on a keyboard: into the page's text field, which a phone needs focused to show its keyboard.
  assert.equal(await page.page.evaluate(() => document.activeElement.id), 'keyboard');
  await page.page.keyboard.type('AB12');
  await page.page.keyboard.press('Backspace');
  await page.page.keyboard.type('2');
  await page.tap('Check');
  await page.tap('Confirm');
  await page.tap('Memory list', { timeout: 30000 });
  assert.notEqual(await page.page.evaluate(() => document.activeElement.id), 'keyboard');
});

test('a memory list round is played and its record kept', async () => {
  const picked = await page.playMemoryList();
  await page.dataSaved();
  const text = await page.readDataFile('MemoryListPacketData.json');
  assert.match(text, /AB12/);
  for (const word of picked) assert.ok(text.includes(JSON.stringify(word)), word);
});

test('a reload finds the profile and the record', async () => {
  const before = await page.readDataFile('MemoryListPacketData.json');
  assert.ok(before, 'no record before the reload');
  await page.reload();
  assert.equal(await page.readDataFile('MemoryListPacketData.json'), before);
  assert.match(await page.readDataFile('PlayerData.json'), /AB12/);
  // A participant who has given the ID is not asked again: the menu follows the splash.
  await page.tap('Memory list', { timeout: 30000 });
  assert.deepEqual(page.log.filter((line) => /page error|could not be written/.test(line)), []);
});
