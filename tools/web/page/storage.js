// Runs before the game: the save folder in IndexedDB (IDBFS), read back before main(), and
// copied back to IndexedDB whenever the game asks (Module.brimbleStorage.save) and when the
// page is hidden. When the browser refuses IndexedDB the game plays on from memory.
Module.brimbleStorage = {
    kept: false,
    syncing: false,
    again: false,
    saves: 0,  // copies finished (the tests wait for them)
    save() {
        const s = Module.brimbleStorage;
        if (!s.kept) return;
        if (s.syncing) {
            s.again = true;
            return;
        }
        s.syncing = true;
        FS.syncfs(false, (err) => {
            s.syncing = false;
            if (err) {
                console.warn('brimble: the save did not reach IndexedDB:', err);
                s.kept = false;
                return;
            }
            s.saves++;
            if (s.again) {
                s.again = false;
                s.save();
            }
        });
    },
};
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
    FS.mkdir('/save');
    let mounted = false;
    try {
        if (typeof indexedDB !== 'undefined') {
            FS.mount(IDBFS, {}, '/save');
            mounted = true;
        }
    } catch (e) {
        console.warn('brimble: no IndexedDB:', e);
    }
    if (!mounted) return;
    addRunDependency('brimble-save');
    let done = false;
    const finish = (kept) => {
        if (done) return;
        done = true;
        Module.brimbleStorage.kept = kept;
        removeRunDependency('brimble-save');
    };
    // A browser that never answers counts as one that refuses.
    setTimeout(() => finish(false), 5000);
    FS.syncfs(true, (err) => {
        if (err) console.warn('brimble: the saved game could not be read:', err);
        finish(!err);
    });
});
Module.onRuntimeInitialized = () => {
    const hidden = () => Module._brimble_page_hidden();
    document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') hidden();
        else Module._brimble_page_shown();
    });
    window.addEventListener('pagehide', hidden);
    window.addEventListener('pageshow', () => Module._brimble_page_shown());
};
