'use strict';
// Node's tedious as an independent client of the stand-in: if it and FreeTDS both work, the stand-in speaks
// TDS rather than one client's dialect.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { Connection, Request, TYPES } = require('tedious');

const LOGIN = 'researcher';
const PASSWORD = 'tedious-pw;}';
const LIMIT_MS = 10000;

// The stand-in with a fresh database file on a free loopback port.
async function startServer(extraArguments = []) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'researchdb-tedious-'));
  fs.writeFileSync(path.join(folder, 'password'), PASSWORD + '\n');
  const child = spawn(process.env.RESEARCHDB_BINARY, [
    '--listen', '127.0.0.1:0', '--db', path.join(folder, 'research.db'), '--login', LOGIN,
    '--password-file', path.join(folder, 'password'), ...extraArguments]);
  let log = '';
  const logWaiters = [];
  child.stderr.on('data', (chunk) => {
    log += chunk;
    for (const waiter of logWaiters.splice(0)) waiter();
  });
  const port = await new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error('no listening line: ' + log)), LIMIT_MS);
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const match = /listening on 127\.0\.0\.1:(\d+)/.exec(out);
      if (match) {
        clearTimeout(timer);
        resolve(Number(match[1]));
      }
    });
  });
  return {
    port,
    log: () => log,
    waitForLog(text) {
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(`log never showed "${text}":\n${log}`)), LIMIT_MS);
        const check = () => {
          if (log.includes(text)) {
            clearTimeout(timer);
            resolve();
          } else {
            logWaiters.push(check);
          }
        };
        check();
      });
    },
    async stop() {
      const exited = new Promise((resolve) => child.once('exit', (code) => resolve(code)));
      child.kill('SIGTERM');
      const code = await exited;
      fs.rmSync(folder, { recursive: true, force: true });
      return code;
    },
  };
}

function connect(server, options = {}) {
  const connection = new Connection({
    server: '127.0.0.1',
    authentication: { type: 'default', options: { userName: LOGIN, password: options.password ?? PASSWORD } },
    options: {
      port: server.port, database: 'DravikPsychGames', encrypt: false, rowCollectionOnRequestCompletion: true,
      requestTimeout: options.requestTimeout ?? LIMIT_MS, connectTimeout: LIMIT_MS,
    },
  });
  // A lost connection is reported to the request that was running; without a listener it would also throw.
  connection.on('error', () => {});
  return new Promise((resolve, reject) => {
    connection.connect((error) => (error ? reject(error) : resolve(connection)));
  });
}

// Runs a statement through sp_executesql with typed parameters, or as a plain batch without any.
function run(connection, sql, parameters = [], timeoutMs = undefined) {
  return new Promise((resolve, reject) => {
    const request = new Request(sql, (error, rowCount, rows) => {
      if (error) reject(error);
      else resolve({ rowCount, rows: (rows || []).map((columns) => columns.map((column) => column.value)) });
    });
    if (timeoutMs !== undefined) request.setTimeout(timeoutMs);
    for (const [name, type, value] of parameters) request.addParameter(name, type, value);
    if (parameters.length > 0) connection.execSql(request);
    else connection.execSqlBatch(request);
  });
}

function closed(connection) {
  return new Promise((resolve) => {
    if (connection.closed) resolve();
    else connection.once('end', resolve);
  });
}

const transaction = (connection, verb) =>
  new Promise((resolve, reject) => connection[verb]((error) => (error ? reject(error) : resolve())));

describe('a running stand-in', () => {
  let server;
  before(async () => {
    server = await startServer();
  });
  after(async () => server.stop());

  it('accepts the login and answers the probes clients send', async () => {
    const connection = await connect(server);
    const { rows } = await run(connection, 'SELECT @@SPID, DB_NAME(), SUSER_SNAME(), @@TRANCOUNT');
    assert.deepEqual(rows[0].slice(1), ['DravikPsychGames', LOGIN, 0]);
    assert.ok(rows[0][0] >= 51);
    connection.close();
    assert.ok(!server.log().includes(PASSWORD), 'the password reached the log');
  });

  it('refuses a wrong password with login failed 18456', async () => {
    await assert.rejects(connect(server, { password: 'wrong-pw' }), /Login failed for user 'researcher'/);
    await server.waitForLog("login failed for 'researcher'");
    assert.ok(!server.log().includes('wrong-pw'));
  });

  it('keeps Chinese and Tamil parameters intact', async () => {
    const connection = await connect(server);
    const words = '猫, 狗, வணக்கம், நன்றி';
    await run(connection, 'INSERT INTO WordMemoryData (GUID, WordPool) VALUES (@GUID, @WordPool)',
      [['GUID', TYPES.NVarChar, 'unicode-1'], ['WordPool', TYPES.NVarChar, words]]);
    const { rows } = await run(connection, 'SELECT WordPool FROM WordMemoryData WHERE GUID = @GUID',
      [['GUID', TYPES.NVarChar, 'unicode-1']]);
    assert.deepEqual(rows, [[words]]);
    connection.close();
  });

  it('stores VARCHAR parameters through the single-byte code page', async () => {
    const connection = await connect(server);
    await run(connection, 'INSERT INTO WordMemoryData (GUID, WordPool) VALUES (@GUID, @WordPool)',
      [['GUID', TYPES.NVarChar, 'varchar-1'], ['WordPool', TYPES.VarChar, '猫 café']]);
    const { rows } = await run(connection, "SELECT WordPool FROM WordMemoryData WHERE GUID = N'varchar-1'");
    assert.deepEqual(rows, [['? café']]);
    connection.close();
  });

  it('keeps NULL and the empty string apart', async () => {
    const connection = await connect(server);
    await run(connection, 'INSERT INTO WordMemoryData (GUID, FalseMemoryWords, SelectedWords) VALUES (@g, @empty, @none)',
      [['g', TYPES.NVarChar, 'empty-1'], ['empty', TYPES.NVarChar, ''], ['none', TYPES.NVarChar, null]]);
    const { rows } = await run(connection,
      "SELECT FalseMemoryWords, SelectedWords, (SELECT COUNT(*) FROM WordMemoryData WHERE FalseMemoryWords = '') " +
      "FROM WordMemoryData WHERE GUID = N'empty-1'");
    assert.deepEqual(rows, [['', null, 1]]);
    connection.close();
  });

  it('refuses a NaN REAL parameter and stays usable', async () => {
    // tedious checks numbers itself; this type skips that check so that the NaN reaches the server.
    const uncheckedReal = { ...TYPES.Real, validate: (value) => value };
    const connection = await connect(server);
    await assert.rejects(
      run(connection, 'INSERT INTO WordMemoryData (GUID, Accuracy) VALUES (@g, @a)',
        [['g', TYPES.NVarChar, 'nan-1'], ['a', uncheckedReal, NaN]]),
      (error) => error.number === 8023 && /not a valid instance of data type real/.test(error.message));
    const { rows } = await run(connection, "SELECT COUNT(*) FROM WordMemoryData WHERE GUID = N'nan-1'");
    assert.deepEqual(rows, [[0]]);
    connection.close();
  });

  it('commits and rolls back transactions begun by transaction requests', async () => {
    const connection = await connect(server);
    const insert = (guid) => run(connection, 'INSERT INTO CardMatchingData (GUID) VALUES (@g)',
      [['g', TYPES.NVarChar, guid]]);
    await transaction(connection, 'beginTransaction');
    await insert('tm-rolled-back');
    assert.deepEqual((await run(connection, 'SELECT @@TRANCOUNT')).rows, [[1]]);
    await transaction(connection, 'rollbackTransaction');
    await transaction(connection, 'beginTransaction');
    await insert('tm-committed');
    await transaction(connection, 'commitTransaction');
    const { rows } = await run(connection,
      "SELECT GUID FROM CardMatchingData WHERE GUID LIKE N'tm-%' ORDER BY GUID");
    assert.deepEqual(rows, [['tm-committed']]);
    connection.close();
  });

  for (const { xactAbort, trancount } of [{ xactAbort: 'ON', trancount: 0 }, { xactAbort: 'OFF', trancount: 1 }]) {
    it(`keeps or rolls back the transaction of a failed statement as XACT_ABORT ${xactAbort} says`, async () => {
      const connection = await connect(server);
      const guid = `xact-abort-${xactAbort}`;
      await assert.rejects(run(connection, `SET XACT_ABORT ${xactAbort} BEGIN TRANSACTION ` +
        `INSERT INTO CardMatchingData (GUID) VALUES (N'${guid}') INSERT INTO CardMatchingData VALUES (N'x')`),
      (error) => error.number === 213);
      assert.deepEqual((await run(connection, 'SELECT @@TRANCOUNT')).rows, [[trancount]]);
      const { rows } = await run(connection, `SELECT COUNT(*) FROM CardMatchingData WHERE GUID = N'${guid}'`);
      assert.deepEqual(rows, [[trancount]]);
      await run(connection, 'IF @@TRANCOUNT > 0 ROLLBACK');
      connection.close();
    });
  }

  it('rolls back the open transaction of a dropped connection', async () => {
    const dropped = await connect(server);
    await run(dropped, "BEGIN TRANSACTION INSERT INTO CardMatchingData (GUID) VALUES (N'dropped-1')");
    dropped.socket.destroy();
    await server.waitForLog('rolled back the open transaction of the closed connection');
    const other = await connect(server);
    const { rows } = await run(other, "SELECT COUNT(*) FROM CardMatchingData WHERE GUID = N'dropped-1'");
    assert.deepEqual(rows, [[0]]);
    other.close();
  });

  it("cancels a statement that waits for another session's lock", async () => {
    const holder = await connect(server);
    const waiter = await connect(server);
    await run(holder, "BEGIN TRANSACTION INSERT INTO CardMatchingData (GUID) VALUES (N'lock-holder')");
    await assert.rejects(run(waiter, "INSERT INTO CardMatchingData (GUID) VALUES (N'lock-waiter')", [], 300),
      (error) => error.code === 'ETIMEOUT');
    await run(holder, 'COMMIT');
    await run(waiter, "INSERT INTO CardMatchingData (GUID) VALUES (N'lock-after')");
    const { rows } = await run(waiter,
      "SELECT GUID FROM CardMatchingData WHERE GUID LIKE N'lock-%' ORDER BY GUID");
    assert.deepEqual(rows, [['lock-after'], ['lock-holder']]);
    holder.close();
    waiter.close();
  });

  describe('bad input', () => {
    const preloginBody = Buffer.from([0x00, 0x00, 0x06, 0x00, 0x06, 0xff, 0x0f, 0x00, 0x07, 0xd0, 0x00, 0x00]);
    const packet = (type, body, declaredLength = body.length + 8) => {
      const header = Buffer.from([type, 0x01, declaredLength >> 8, declaredLength & 0xff, 0, 0, 1, 0]);
      return Buffer.concat([header, body]);
    };
    const loginOutsideItself = () => {
      const body = Buffer.alloc(94);
      body.writeUInt32LE(94, 0);
      body.writeUInt32LE(0x74000004, 4);
      body.writeUInt16LE(0x1000, 36); // host name far beyond the message
      body.writeUInt16LE(5, 38);
      return body;
    };
    const cases = [
      { name: 'a packet shorter than its header', bytes: [Buffer.from([0x12, 0x01, 0x00, 0x04, 0, 0, 0, 0])],
        reason: 'shorter than its header' },
      { name: 'a truncated packet', bytes: [packet(0x12, preloginBody, 100)], reason: 'truncated packet' },
      { name: 'a pre-login without its terminator', bytes: [packet(0x12, Buffer.from([0x00, 0x00, 0x05, 0x00, 0x00]))],
        reason: 'truncated field' },
      { name: 'a pre-login option pointing past the message', bytes: [packet(0x12, preloginBody.subarray(0, 6))],
        reason: 'pre-login option 0 points past the message' },
      { name: 'an unknown message before login', bytes: [packet(0x99, Buffer.from([1, 2, 3]))],
        reason: 'expected a login message, got packet type 153' },
      { name: 'a login whose fields lie outside it', bytes: [packet(0x12, preloginBody), packet(0x10, loginOutsideItself())],
        reason: 'login field HostName lies outside the login message' },
    ];

    for (const item of cases) {
      it(`closes only the connection that sends ${item.name}`, async () => {
        const bystander = await connect(server);
        const socket = net.connect(server.port, '127.0.0.1');
        await new Promise((resolve) => socket.once('connect', resolve));
        const ended = new Promise((resolve) => socket.on('close', resolve));
        socket.on('error', () => {});
        socket.on('data', () => {});
        for (const bytes of item.bytes) socket.write(bytes);
        socket.end();
        await ended;
        await server.waitForLog(item.reason);
        const { rows } = await run(bystander, 'SELECT 1');
        assert.deepEqual(rows, [[1]]);
        bystander.close();
      });
    }
  });
});

describe('a stand-in of its own for each test', () => {
  it('--drop-after N closes a connection when it sends statement N+1', async () => {
    const server = await startServer(['--drop-after', '2']);
    try {
      const connection = await connect(server);
      const insert = (guid) => run(connection, 'INSERT INTO CardMatchingData (GUID) VALUES (@g)',
        [['g', TYPES.NVarChar, guid]]);
      await insert('drop-1');
      await insert('drop-2');
      await assert.rejects(insert('drop-3'));
      await closed(connection);
      await server.waitForLog('dropping the connection after 2 statements (--drop-after)');
      const fresh = await connect(server);
      const { rows } = await run(fresh, "SELECT GUID FROM CardMatchingData ORDER BY GUID");
      assert.deepEqual(rows, [['drop-1'], ['drop-2']]);
      fresh.close();
    } finally {
      await server.stop();
    }
  });

  it('--delay-ms answers late; a timed-out statement is cancelled and its transaction stays open', async () => {
    const server = await startServer(['--delay-ms', '500']);
    try {
      const connection = await connect(server);
      await run(connection, "SET NOCOUNT ON BEGIN TRANSACTION INSERT INTO CardMatchingData (GUID) VALUES (N'kept')");
      await assert.rejects(run(connection, "INSERT INTO CardMatchingData (GUID) VALUES (N'late')", [], 150),
        (error) => error.code === 'ETIMEOUT');
      await server.waitForLog('request cancelled by the client (attention)');
      // As SQL Server does, the time-out ends the statement only: the transaction is still open.
      assert.deepEqual((await run(connection, 'SELECT @@TRANCOUNT')).rows, [[1]]);
      assert.deepEqual((await run(connection, 'SELECT GUID FROM CardMatchingData')).rows, [['kept']]);
      await run(connection, 'ROLLBACK');
      connection.close();
    } finally {
      await server.stop();
    }
  });

  it('stops on SIGTERM with clients connected and rolls back their transactions', async () => {
    const server = await startServer();
    const connection = await connect(server);
    await run(connection, "BEGIN TRANSACTION INSERT INTO CardMatchingData (GUID) VALUES (N'unfinished')");
    assert.equal(await server.stop(), 0);
    assert.match(server.log(), /rolled back the open transaction of the closed connection/);
    assert.match(server.log(), /stopped/);
  });

  it('--refuse-logins refuses even the right password', async () => {
    const server = await startServer(['--refuse-logins']);
    try {
      await assert.rejects(connect(server), /Login failed for user 'researcher'/);
      await server.waitForLog('every login is refused (--refuse-logins)');
    } finally {
      await server.stop();
    }
  });
});
