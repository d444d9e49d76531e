// Runs before the game: one tab of the browser plays, the one holding the game's Web Lock (the
// browser frees it when that tab closes or crashes). Any other tab says so and offers to play
// there; taking the game over asks the playing tab to save and stop first, so no tab ever
// writes an old copy of the save over a newer one.
Module.brimbleOwner = (() => {
    const kLock = 'brimble-game';
    const kTaking = 'brimble-taking';
    const channel = typeof BroadcastChannel !== 'undefined' ? new BroadcastChannel('brimble') : null;
    let granted;
    const ready = new Promise((resolve) => { granted = resolve; });
    let release = null;
    let played = false;
    let notice = null;

    function showNotice() {
        if (!notice) {
            notice = document.createElement('div');
            notice.id = 'elsewhere';
            notice.className = 'note';
            notice.style.zIndex = '3';
            const text = document.createElement('div');
            text.textContent = 'Brimble is open in another tab';
            const button = document.createElement('button');
            button.id = 'play-here';
            button.textContent = 'Play here';
            button.style.cssText = 'font:600 20px sans-serif;min-width:160px;min-height:48px;' +
                                   'border:0;border-radius:24px;background:#f4ecd8;color:#1b1726';
            button.addEventListener('click', takeOver);
            // A tap makes no click on this page (it cancels touchstart, so a tap is one press).
            button.addEventListener('pointerup', takeOver);
            notice.append(text, button);
            document.body.appendChild(notice);
        }
        notice.querySelector('button').disabled = false;
        notice.style.display = 'flex';
    }

    function claim(wait) {
        navigator.locks.request(kLock, wait ? {} : {ifAvailable: true}, (lock) => {
            if (!lock) {
                showNotice();
                return undefined;
            }
            if (played) {
                // This tab's copy of the game is stale: start again from what the other saved.
                sessionStorage.setItem(kTaking, '1');
                location.reload();
                return new Promise(() => {});
            }
            played = true;
            if (notice) notice.style.display = 'none';
            granted();
            return new Promise((resolve) => { release = resolve; });
        }).catch(() => granted());
    }

    function takeOver() {
        const button = notice.querySelector('button');
        if (button.disabled) return;
        button.disabled = true;
        if (channel) channel.postMessage({take: true});
        claim(true);
    }

    // Stops this tab for good (until the player takes the game back): the last save is
    // copied, then the lock goes.
    function stop() {
        if (!release) return;
        const done = release;
        release = null;
        Module.brimblePhone.stop();
        const finish = () => {
            showNotice();
            done();
        };
        if (Module.brimbleStorage) Module.brimbleStorage.close().then(finish, finish);
        else finish();
    }

    if (channel) channel.onmessage = (e) => { if (e.data && e.data.take) stop(); };
    if (typeof navigator.locks === 'undefined' || !navigator.locks.request) {
        played = true;
        granted();
    } else {
        const taking = sessionStorage.getItem(kTaking) === '1';
        sessionStorage.removeItem(kTaking);
        claim(taking);
    }

    return {
        // Resolves once this tab holds the game.
        ready,
        // Another tab wrote a newer save than this one read: stop, as when it takes the game.
        stop,
    };
})();
