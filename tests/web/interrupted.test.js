// The upload service stopped in the middle of a send: it has stored the page's records but the answer never
// reaches the page. The page keeps its records, and the next visit's silent retry stores them again in place
// of themselves, so that the database holds each row once.
'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { openSession } = require('./WebPage');
const { ResearchServers } = require('./ResearchServers');

const TOKEN = 'web-interrupted-token-' + process.pid;
let servers;
let session;
let page;

// Waits, within a limit that only bounds a failing test, until inDone() holds.
async function until(inDone, inWhat) {
  const deadline = Date.now() + 30000;
  while (!inDone() && Date.now() < deadline) await page.page.waitForTimeout(100);
  assert.ok(inDone(), `${inWhat}; the service said: ${servers.service.output()}; the page said: ${page.log.join(' | ')}`);
}

before(async () => {
  servers = await ResearchServers.start(TOKEN, { stalling: true });
  session = await openSession({ 'deployment.json': JSON.stringify({ service: servers.url, token: TOKEN }) });
  page = session.page;
});

after(async () => {
  if (session) await session.close();
  if (servers) servers.stop();
});

test('a send cut off after the service stored it is retried at the next visit with no duplicate', async () => {
  await page.firstStart('WEB02');
  await page.playMemoryList();
  await until(() => servers.service.output().includes('held back'), 'the service stored the round');
  const stored = servers.rows('WordMemoryData');
  assert.equal(stored.length, 1);

  await servers.stopService();
  await until(() => page.log.some((line) => line.includes('Data will be sent on next application open')),
              'the page saw the send fail');
  await page.dataSaved();
  assert.match(await page.readDataFile('MemoryListPacketData.json'), /WEB02/);

  await servers.restartService();
  await page.reload();
  await until(() => / 200, installation /.test(servers.service.output()), 'the retry reached the service');
  assert.deepEqual(servers.rows('WordMemoryData'), stored);
});
