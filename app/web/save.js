// The save folder's trip to IndexedDB and back (see WebSave.h). Runs inside
// the program's module, beside its file system.
Module.kovaSave = {
  folder: null,
  // One write-through at a time: IndexedDB would otherwise interleave two
  // copies of the same folder. A save made meanwhile is written by a second
  // round once the first ends.
  writing: false,
  again: false,
  // Completed and failed write-throughs, for the page and its tests.
  persisted: 0,
  failed: 0,

  open: function (folder) {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
    this.folder = folder;
    var save = this;
    return new Promise(function (resolve) {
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
