// The save folder's trip to IndexedDB and back (see WebSave.h). Runs inside
// the program's module, beside its file system.
Module.kovaSave = {
  folder: null,
  // What went wrong reading the folder in; '' when nothing did.
  openError: '',
  // One write-through at a time: IndexedDB would otherwise interleave two
  // copies of the same folder. A save made meanwhile is written by a second
  // round once the first ends.
  writing: false,
  again: false,
  // Completed and failed write-throughs, for the page and its tests.
  persisted: 0,
  failed: 0,

  // The folder the program's --save-dir names, as the last one counts
  // there; otherwise the program's own (WebSave::kFolder).
  folderOf: function (args) {
    var at = args.lastIndexOf('--save-dir');
    return at >= 0 && at + 1 < args.length ? args[at + 1] : '/save';
  },

  open: function (folder) {
    var save = this;
    return new Promise(function (resolve) {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
      save.folder = folder;
      FS.syncfs(true, function (error) {
        if (error) {
          resolve(String(error.message || error.errno || error));
          return;
        }
        save.watchRenames();
        save.watchPage();
        resolve('');
      });
    });
  },

  // The store writes a new file beside the old and renames it over; that
  // rename is the moment a save is complete.
  watchRenames: function () {
    var save = this;
    var rename = FS.rename;
    FS.rename = function (from, to) {
      rename(from, to);
      if (String(to).indexOf(save.folder + '/') === 0) {
        save.persist();
      }
    };
  },

  watchPage: function () {
    var save = this;
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') {
        save.persist();
      }
    });
    window.addEventListener('pagehide', function () { save.persist(); });
  },

  persist: function () {
    if (!this.folder) {
      return;
    }
    if (this.writing) {
      this.again = true;
      return;
    }
    this.writing = true;
    var save = this;
    FS.syncfs(false, function (error) {
      save.writing = false;
      if (error) {
        save.failed++;
        err('WebSave: the progress could not be stored in the browser: ' +
            String(error.message || error.errno || error));
      } else {
        save.persisted++;
      }
      if (save.again) {
        save.again = false;
        save.persist();
      }
    });
  }
};

// The program starts once the folder is read in: nothing waits inside the
// program, whose frames are the browser's to call.
(function () {
  var args = (Module['arguments'] || []).slice();
  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(function () {
    var save = Module.kovaSave;
    addRunDependency('kova-save');
    save.open(save.folderOf(args)).catch(function (error) {
      return String(error && error.message || error);
    }).then(function (error) {
      save.openError = error;
      removeRunDependency('kova-save');
    });
  });
})();
