// The game's data folder lives in the browser's IndexedDB (IDBFS), in the same files as on a phone. It is
// loaded before the game starts (with the study's deployment settings), and written back as soon as a file of
// it is written, renamed or removed (one write-back at a time, another right after it when more changed
// meanwhile), and again when the page is hidden.
(function () {
  var FOLDER = '/libsdl/Dravik/Solvenne';
  var syncing = false;
  var again = false;
  var scheduled = false;
  var WRITE_MODES = 3; // O_WRONLY | O_RDWR

  function inFolder(path) {
    return typeof path === 'string' && (path === FOLDER || path.indexOf(FOLDER + '/') === 0);
  }

  function problem(error) {
    if (Module.onStorageProblem) Module.onStorageProblem(error && error.errno !== undefined ? 'errno ' + error.errno : error);
  }

  function writeBack() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      // A file that went away while this ran (a save's temporary file, renamed) fails this one; the next one
      // writes what is there now.
      if (again) {
        again = false;
        writeBack();
        return;
      }
      scheduled = false;
      if (error) problem(error);
      if (Module.onDataFolderSaved) Module.onDataFolderSaved(!error);
    });
  }
  // Once the frame that changed files has ended, so that a save's last step (the rename) is in.
  function scheduleWriteBack() {
    if (scheduled && !syncing) return;
    scheduled = true;
    Promise.resolve().then(writeBack);
  }
  Module.syncDataFolder = scheduleWriteBack;
  // True while a change has not yet reached the browser's storage.
  Module.dataFolderPending = function () { return scheduled; };

  // Every way a save changes the folder ends in one of these.
  function watch(name, changes) {
    var original = FS[name];
    FS[name] = function () {
      var changed = changes.apply(null, arguments);
      var result = original.apply(FS, arguments);
      if (changed) scheduleWriteBack();
      return result;
    };
  }

  // A study file that the deployment names ("study": "studies/pilot.json") is fetched from beside the page into
  // the data folder, where the game looks for it, as on a phone. Only a path inside the page's folder is
  // fetched. An older copy goes first, so that a study that cannot be fetched stops the game with its message
  // instead of letting it run another version.
  function installStudy(deployment, done) {
    var study;
    try {
      study = JSON.parse(deployment).study;
    } catch (error) {
      study = undefined;
    }
    if (typeof study !== 'string' || study === '') {
      done();
      return;
    }
    var segments = study.split('/');
    var inside = segments.every(function (segment) {
      return /^[A-Za-z0-9._-]+$/.test(segment) && segment !== '.' && segment !== '..';
    });
    if (!inside) {
      console.warn('The study ' + JSON.stringify(study) + ' is not a path beside the page, so it is not fetched');
      done();
      return;
    }
    var file = FOLDER + '/' + study;
    try {
      FS.unlink(file);
    } catch (error) {
      // None kept from an earlier visit.
    }
    fetch(study, { cache: 'no-store', credentials: 'same-origin' })
      .then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.text();
      })
      .then(function (text) {
        if (segments.length > 1) FS.mkdirTree(FOLDER + '/' + segments.slice(0, -1).join('/'));
        FS.writeFile(file, text);
      })
      .catch(function (error) { console.warn('The study ' + study + ' could not be fetched: ' + error); })
      .then(done);
  }

  // The study's deployment settings (the upload service's address, the study's token and its study file) are
  // served beside the page as deployment.json; the game reads them from its data folder, as on a phone.
  function installDeployment(done) {
    fetch('deployment.json', { cache: 'no-store', credentials: 'same-origin' })
      .then(function (response) { return response.ok ? response.text() : null; })
      .then(function (text) {
        if (text === null) return done();
        FS.writeFile(FOLDER + '/DeploymentSettings.json', text, { mode: 384 }); // 0600
        installStudy(text, done);
      })
      .catch(function (error) {
        console.warn('No deployment settings: ' + error);
        done();
      });
  }

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    FS.mkdirTree(FOLDER);
    FS.mount(IDBFS, {}, FOLDER);
    addRunDependency('data folder');
    FS.syncfs(true, function (error) {
      if (error) problem(error);
      installDeployment(function () { removeRunDependency('data folder'); });
    });
    watch('close', function (stream) { return inFolder(stream.path) && (stream.flags & WRITE_MODES) !== 0; });
    watch('rename', function (from, to) { return inFolder(from) || inFolder(to); });
    watch('unlink', function (path) { return inFolder(path); });
    watch('rmdir', function (path) { return inFolder(path); });
  });
})();
