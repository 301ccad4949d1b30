// The browser build played end to end: the first start and one memory list by clicks and typing, the record
// kept in the browser's storage across a reload, then a card matching board by touch.
'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { openSession } = require('./WebPage');

let session;
let page;

before(async () => {
  session = await openSession();
  page = session.page;
});

after(async () => {
  if (session) await session.close();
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

test('a card matching board is played by touch and its record kept', async () => {
  await page.tap('2x2');
  await page.tap('Card matching');
  await page.tap('Play');
  await page.tap('Got it');
  await page.tap('Skip', { timeout: 20000 });
  // A page slowed by a busy machine may take the tap as the countdown ends: then no confirmation is asked and
  // the board is dealt all the same.
  const asked = Date.now() + 5000;
  while (!(await page.shows('Confirm')) && (await page.shows('Skip')) && Date.now() < asked) {
    await page.page.waitForTimeout(100);
  }
  if (await page.shows('Confirm')) await page.tap('Confirm');
  const cards = ['1x1', '1x2', '2x1', '2x2'].map((index) => 'Matching Board/Card ' + index);
  // The cards are dealt once the countdown is skipped.
  const dealt = Date.now() + 10000;
  while ((await page.locate(cards[3], true)).error && Date.now() < dealt) await page.page.waitForTimeout(200);
  await page.page.waitForTimeout(1500);
  // The faces are not known to the test: one of the three ways to pair four cards is the board's, and a
  // matched card takes no more turns.
  const pairings = [[0, 1, 2, 3], [0, 2, 1, 3], [0, 3, 1, 2]];
  for (const pairing of pairings) {
    for (const card of pairing) {
      await page.tapObject(cards[card]);
      await page.page.waitForTimeout(700);
    }
    if (await page.shows('Continue')) break;
  }
  await page.tap('Continue', { timeout: 10000 });
  await page.dataSaved();
  const record = await page.readDataFile('MatchingPacketData.json');
  assert.ok(record, 'no matching record');
  assert.match(record, /2x2/);
});
