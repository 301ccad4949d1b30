// The page's records through the upload service into the research database stand-in: the rows of a round,
// once each, with the study's token and no login in the page.
'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { openSession } = require('./WebPage');
const { ResearchServers } = require('./ResearchServers');

const TOKEN = 'web-test-token-' + process.pid;
let servers;
let session;
let page;

async function rows(inTable, inCount) {
  const deadline = Date.now() + 20000;
  let found = servers.rows(inTable);
  while (found.length < inCount && Date.now() < deadline) {
    await page.page.waitForTimeout(200);
    found = servers.rows(inTable);
  }
  return found;
}

before(async () => {
  servers = await ResearchServers.start(TOKEN);
  session = await openSession({ 'deployment.json': JSON.stringify({ service: servers.url, token: TOKEN }) });
  page = session.page;
});

after(async () => {
  if (session) await session.close();
  if (servers) servers.stop();
});

test('a round reaches the database through the service, once', async () => {
  await page.firstStart('WEB01');
  const picked = await page.playMemoryList();
  const stored = await rows('WordMemoryData', 1);
  assert.equal(stored.length, 1, servers.service.output());
  assert.equal(stored[0].ParticipantID, 'WEB01');
  for (const word of picked) assert.ok(JSON.stringify(stored[0]).includes(word), word);
  // The next round sends both records again: the first is replaced by itself, not doubled.
  await page.playMemoryList(false);
  const both = await rows('WordMemoryData', 2);
  await page.page.waitForTimeout(1000);
  assert.equal(servers.rows('WordMemoryData').length, 2, JSON.stringify(both));
  assert.equal(new Set(both.map((row) => JSON.stringify(row))).size, 2);
});
