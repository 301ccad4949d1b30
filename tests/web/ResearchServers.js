// The research database stand-in (researchdb) and the upload service in front of it, as programs of the
// native test build (build/test), each on a free port of 127.0.0.1, for the page to send its records to.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawn } = require('node:child_process');
const { ROOT } = require('./WebPage');

const BUILD = process.env.SOLVENNE_NATIVE_BUILD || path.join(ROOT, 'build', 'test');
const RESEARCHDB = path.join(BUILD, 'tools', 'researchdb', 'researchdb');
const SERVICE = path.join(BUILD, 'tools', 'uploadservice', 'solvenne-upload-service');
// The service's test program that stores a request's records and then never answers, until it is stopped.
const STALLING_SERVICE = path.join(BUILD, 'tests', 'tools', 'uploadservice', 'stalling-upload-service');
const LOGIN = 'solvenne_upload';

function writePrivate(inFile, inText) {
  fs.writeFileSync(inFile, inText, { mode: 0o600 });
  return inFile;
}

// Starts a program and resolves with its port once it prints "listening on 127.0.0.1:PORT".
function start(inProgram, inArguments) {
  return new Promise((resolve, reject) => {
    const child = spawn(inProgram, inArguments, { stdio: ['ignore', 'pipe', 'pipe'] });
    let output = '';
    const timer = setTimeout(() => reject(new Error(`${inProgram} did not start: ${output}`)), 20000);
    const look = (chunk) => {
      output += chunk;
      const listening = /listening on 127\.0\.0\.1:(\d+)/.exec(output);
      if (listening) {
        clearTimeout(timer);
        resolve({ child, port: Number(listening[1]), output: () => output });
      }
    };
    child.stdout.on('data', look);
    child.stderr.on('data', look);
    child.on('exit', (code) => reject(new Error(`${inProgram} ended (${code}): ${output}`)));
  });
}

class ResearchServers {
  static available() {
    return fs.existsSync(RESEARCHDB) && fs.existsSync(SERVICE);
  }

  // With inStalling the service is the stalling one (restartService brings the real one).
  static async start(inToken, { stalling = false } = {}) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'solvenne-web-'));
    const password = crypto.randomBytes(12).toString('hex');
    const database = path.join(folder, 'research.db');
    const db = await start(RESEARCHDB, ['--listen', '127.0.0.1:0', '--db', database, '--login', LOGIN,
                                        '--password-file', writePrivate(path.join(folder, 'password'), password + '\n')]);
    writePrivate(path.join(folder, 'database.json'),
                 JSON.stringify({ server: '127.0.0.1', port: db.port, login: LOGIN, password, encryption: 'off' }));
    const hash = crypto.createHash('sha256').update(inToken).digest('hex');
    fs.writeFileSync(path.join(folder, 'tokens'), `${hash}  web test\n`);
    const servers = new ResearchServers(folder, database, db);
    servers.service = await servers.startService(stalling ? STALLING_SERVICE : SERVICE, 0);
    servers.url = `http://127.0.0.1:${servers.service.port}`;
    return servers;
  }

  constructor(inFolder, inDatabase, inDb) {
    this.folder = inFolder;
    this.database = inDatabase;
    this.db = inDb;
  }

  startService(inProgram, inPort) {
    const config = path.join(this.folder, 'service.json');
    fs.writeFileSync(config, JSON.stringify({ address: '127.0.0.1', port: inPort, tokens: 'tokens', database: 'database.json',
                                              allowed_origins: ['*'] }));
    return start(inProgram, ['--config', config]);
  }

  // Stops the service, as a machine going down stops it: whatever it was sending is lost.
  async stopService() {
    const { child } = this.service;
    if (child.exitCode !== null || child.signalCode !== null) return;
    const ended = new Promise((resolve) => child.once('exit', resolve));
    child.kill('SIGKILL');
    await ended;
  }

  // The real service in place of the one before, at the same address, as after a restart.
  async restartService() {
    await this.stopService();
    this.service = await this.startService(SERVICE, this.service.port);
  }

  // The rows of a table of the stand-in's SQLite file, read with Debian's python.
  rows(inTable) {
    const script = 'import json, sqlite3, sys\n' +
      'c = sqlite3.connect(sys.argv[1]); c.row_factory = sqlite3.Row\n' +
      'print(json.dumps([dict(r) for r in c.execute("SELECT * FROM " + sys.argv[2])]))';
    return JSON.parse(execFileSync('/usr/bin/python3', ['-c', script, this.database, inTable]).toString());
  }

  stop() {
    for (const program of [this.service, this.db]) {
      if (program && program.child.exitCode === null && program.child.signalCode === null) program.child.kill('SIGTERM');
    }
  }
}

module.exports = { ResearchServers };
