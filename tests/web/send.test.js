// Records leave the page only through the upload service: soon after a round, with the study's token and no
// database login, and again at the next visit when the service could not take them.
'use strict';

const assert = require('node:assert/strict');
const { after, before, test } = require('node:test');
const { openSession } = require('./WebPage');

const TOKEN = 'study-token-for-tests';
// The uploads the page made, and how the service answers the next one.
const uploads = [];
let answer = { status: 503, body: { Error: 'database unavailable' } };
let session;
let page;

function uploadService(request, response) {
  if (request.method !== 'POST' || request.url !== '/v1/upload') return false;
  const chunks = [];
  request.on('data', (chunk) => chunks.push(chunk));
  request.on('end', () => {
    uploads.push({ headers: request.headers, body: JSON.parse(Buffer.concat(chunks).toString('utf8')) });
    response.writeHead(answer.status, { 'Content-Type': 'application/json' });
    response.end(JSON.stringify(answer.body));
  });
  return true;
}

async function waitForUploads(inCount) {
  const deadline = Date.now() + 20000;
  while (uploads.length < inCount && Date.now() < deadline) await page.page.waitForTimeout(100);
  assert.equal(uploads.length, inCount, 'uploads made; the page said: ' + page.log.filter((line) => /send|upload|retry/i.test(line)).join(' | '));
}

before(async () => {
  session = await openSession((origin) => ({ 'deployment.json': JSON.stringify({ service: origin, token: TOKEN }) }),
                              uploadService);
  page = session.page;
});

after(async () => {
  if (session) await session.close();
});

test('a round is sent soon after it ends, with the token and no database login', async () => {
  await page.firstStart('SEND01');
  const words = await page.playMemoryList();
  await waitForUploads(1);
  const [upload] = uploads;
  assert.equal(upload.headers.authorization, 'Bearer ' + TOKEN);
  assert.match(upload.body.Installation, /^[0-9a-f]{32}$/);
  const records = upload.body.Records['MemoryListPacketData.json'];
  assert.ok(records, JSON.stringify(Object.keys(upload.body.Records)));
  const text = JSON.stringify(records);
  for (const word of words) assert.ok(text.includes(JSON.stringify(word)), word);
  assert.doesNotMatch(JSON.stringify(upload), /password|login/i);
});

// The retry at start reads the failure from the settings store that the game opens in its data folder.
test('records the service could not take are sent again at the next visit, once', async () => {
  answer = { status: 200, body: { Stored: { WordMemoryData: 1 } } };
  await page.dataSaved();
  await page.reload();
  await waitForUploads(2);
  assert.deepEqual(uploads[1].body, uploads[0].body);
  // Taken this time: a later visit has nothing to retry.
  await page.dataSaved();
  await page.reload();
  await page.tap('Memory list', { timeout: 30000 });
  await page.page.waitForTimeout(1000);
  assert.equal(uploads.length, 2);
});
