// Runs before the game: the save folder in IndexedDB (IDBFS), read back before main() (once
// this tab holds the game), and copied back to IndexedDB whenever the game asks
// (Module.brimbleStorage.save) and when the page is hidden. A copy that fails is tried again
// until it works; an entry that cannot be read is copied aside and the rest is read; the game
// waits for a slow IndexedDB rather than start afresh over a save it has not read. When the
// browser refuses IndexedDB the game plays on from memory.
Module.brimbleStorage = (() => {
    const kFolder = '/save';
    const kStore = 'FILE_DATA';
    // Which copy of the save is in IndexedDB: each copy counts one up, so a tab sees when
    // another has written since it read.
    const kStamp = kFolder + '/.stamp';
    const kFirstRetryMs = 1000;
    const kLongestRetryMs = 30000;
    const say = (text, seconds) => Module.brimblePhone.say(text, seconds);

    const s = {
        kept: false,  // what the game saves reaches IndexedDB
        failing: false,  // the last copy failed; another follows
        stopped: false,  // this tab no longer writes (another has the game)
        saves: 0,  // copies finished (the tests wait for them)
        setAside: 0,  // entries that could not be read, copied aside this visit
        stamp: 0,
        syncing: false,
        again: false,
        failures: 0,
        retry: 0,
        idle: [],
        save() {
            if (!s.kept || s.stopped) return;
            if (s.syncing) {
                s.again = true;
                return;
            }
            clearTimeout(s.retry);
            s.syncing = true;
            copy((err) => {
                s.syncing = false;
                if (err === 'newer') {
                    s.stopped = true;
                    settle();
                    Module.brimbleOwner.stop();
                    return;
                }
                if (err) {
                    console.warn('brimble: the save did not reach IndexedDB:', err);
                    if (!s.failing) say('Your progress could not be saved: still trying', 0);
                    s.failing = true;
                    const wait = Math.min(kLongestRetryMs, kFirstRetryMs * Math.pow(2, s.failures++));
                    s.retry = setTimeout(() => s.save(), wait);
                } else {
                    s.saves++;
                    if (s.failing) say('Your progress is saved again', 4);
                    s.failing = false;
                    s.failures = 0;
                }
                if (s.again) {
                    s.again = false;
                    s.save();
                }
                if (!s.syncing) settle();
            });
        },
        // Resolves once the copy under way (if any) is over; nothing is written after it.
        close() {
            return new Promise((resolve) => {
                const end = () => {
                    s.stopped = true;
                    clearTimeout(s.retry);
                    resolve();
                };
                if (s.syncing) s.idle.push(end);
                else end();
            });
        },
    };
    function settle() {
        const waiting = s.idle;
        s.idle = [];
        waiting.forEach((f) => f());
    }

    function database(done) {
        IDBFS.getDB(kFolder, done);
    }
    function readStamp(bytes) {
        return parseInt(new TextDecoder().decode(bytes), 10) || 0;
    }

    // Refuses ('newer') when another tab wrote after this one read; else counts this copy.
    function copy(done) {
        database((err, db) => {
            if (err) return done(err || 'no database');
            let request;
            try {
                request = db.transaction([kStore], 'readonly').objectStore(kStore).get(kStamp);
            } catch (e) {
                return done(e);
            }
            request.onerror = (e) => {
                e.preventDefault();
                done(request.error || 'the stamp could not be read');
            };
            request.onsuccess = () => {
                const there = request.result && request.result.contents
                                  ? readStamp(request.result.contents) : 0;
                if (there > s.stamp) return done('newer');
                try {
                    FS.writeFile(kStamp, String(++s.stamp));
                } catch (e) {
                    return done(e);
                }
                FS.syncfs(false, (e) => done(e || null));
            };
        });
    }

    // SQLite's shared-memory index is rebuilt from the journal when missing: it never goes to
    // IndexedDB (64 KB a copy).
    function leaveOutSharedMemory() {
        const localSet = IDBFS.getLocalSet;
        IDBFS.getLocalSet = (mount, callback) => localSet(mount, (err, set) => {
            if (set)
                for (const path of Object.keys(set.entries))
                    if (path.endsWith('-shm')) delete set.entries[path];
            callback(err, set);
        });
    }

    function readable(entry) {
        if (!entry || typeof entry !== 'object' || !(entry.timestamp instanceof Date)) return false;
        if (FS.isDir(entry.mode)) return true;
        return FS.isFile(entry.mode) && ArrayBuffer.isView(entry.contents);
    }
    function place(path, entry) {
        if (FS.isDir(entry.mode)) {
            FS.mkdirTree(path, entry.mode);
        } else {
            FS.mkdirTree(PATH.dirname(path));
            FS.writeFile(path, entry.contents, {canOwn: true});
        }
        FS.chmod(path, entry.mode);
        FS.utime(path, entry.timestamp, entry.timestamp);
    }
    // Copies what could not be read to a database of its own, where nothing overwrites it.
    function putAside(bad, finish) {
        if (!bad.length) return finish(null);
        let over = false;
        const done = (e) => {
            if (!over) finish(e);
            over = true;
        };
        const request = indexedDB.open('brimble-set-aside', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('entries', {autoIncrement: true});
        request.onerror = (e) => {
            e.preventDefault();
            done(request.error || 'no database for what is set aside');
        };
        request.onsuccess = () => {
            const db = request.result;
            let tx;
            try {
                tx = db.transaction(['entries'], 'readwrite');
                const when = new Date();
                // (No destructuring in loops: emscripten's JS optimiser breaks it.)
                for (const one of bad) tx.objectStore('entries').put({path: one[0], value: one[1], when});
            } catch (e) {
                db.close();
                return done(e);
            }
            tx.oncomplete = () => {
                db.close();
                done(null);
            };
            tx.onerror = tx.onabort = (e) => {
                if (e) e.preventDefault();
                db.close();
                done(tx.error || 'what is set aside was not written');
            };
        };
    }
    // Every entry into the folder, one at a time, so that one that is damaged stops nothing.
    function read(done) {
        database((err, db) => {
            if (err) return done(err || 'no database');
            const entries = [];
            let tx;
            try {
                tx = db.transaction([kStore], 'readonly');
                const cursor = tx.objectStore(kStore).openCursor();
                cursor.onsuccess = () => {
                    if (!cursor.result) return;
                    entries.push([String(cursor.result.key), cursor.result.value]);
                    cursor.result.continue();
                };
            } catch (e) {
                return done(e);
            }
            tx.onerror = (e) => {
                e.preventDefault();
                done(tx.error || 'the save could not be read');
            };
            tx.oncomplete = () => {
                const bad = [];
                entries.sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0));
                for (const one of entries) {
                    const path = one[0];
                    const entry = one[1];
                    if (path.endsWith('-shm') || !path.startsWith(kFolder + '/')) continue;
                    try {
                        if (!readable(entry)) throw new Error('damaged');
                        place(path, entry);
                        if (path === kStamp) s.stamp = readStamp(entry.contents);
                    } catch (e) {
                        bad.push([path, entry]);
                    }
                }
                s.setAside = bad.length;
                putAside(bad, (e) => done(e, bad.length));
            };
        });
    }

    Module.preRun = Module.preRun || [];
    Module.preRun.push(() => {
        FS.mkdir(kFolder);
        let mounted = false;
        try {
            if (typeof indexedDB !== 'undefined') {
                FS.mount(IDBFS, {}, kFolder);
                mounted = true;
            }
        } catch (e) {
            console.warn('brimble: no IndexedDB:', e);
        }
        if (!mounted) return;
        leaveOutSharedMemory();
        addRunDependency('brimble-save');
        // A slow IndexedDB is waited for: starting afresh would write over the save.
        const slow = setTimeout(() => {
            const status = document.getElementById('status');
            if (status) status.textContent = 'Loading your saved game…';
        }, 1500);
        Module.brimbleOwner.ready.then(() => read((err, damaged) => {
            clearTimeout(slow);
            if (err) {
                // Nothing is written over what could not be read: this visit plays from memory.
                console.warn('brimble: the saved game could not be read:', err);
                say('Your saved game could not be read: it is kept as it was', 10);
            } else if (damaged) {
                say('Part of your saved game was damaged: it is kept aside, the rest is here', 10);
            }
            s.kept = !err;
            removeRunDependency('brimble-save');
        }));
    });
    return s;
})();
