// Runs before the game: the page as a phone meets it. Sound starts in the handler of an event
// that lets it (a phone refuses it anywhere else), the first tap on a touch screen asks for
// full screen, the canvas holds the keyboard, and the game pauses and falls silent whenever it
// cannot be seen: a hidden page, a hidden iframe, or another tab that took the game.
Module.brimblePhone = (() => {
    const audio = () => Module.SDL2 && Module.SDL2.audioContext;
    const canvas = () => Module.canvas || document.getElementById('canvas');
    let pageHidden = document.visibilityState === 'hidden';
    let offScreen = false;
    let stopped = false;
    let toldAway = false;
    const away = () => pageHidden || offScreen || stopped;

    // Resumes until the context runs: the first tries may come before the page may play sound.
    function wake() {
        const context = audio();
        if (context && context.state !== 'running' && !away()) context.resume().catch(() => {});
    }
    function follow() {
        const gone = away();
        if (Module._brimble_page_hidden && gone !== toldAway) {
            toldAway = gone;
            if (gone) Module._brimble_page_hidden();
            else Module._brimble_page_shown();
        }
        const context = audio();
        // A suspended context makes no audio callbacks: a background tab stays asleep.
        if (context && gone && context.state === 'running') context.suspend().catch(() => {});
        if (!gone) wake();
    }

    let askedFullscreen = false;
    function askFullscreen() {
        if (askedFullscreen || !matchMedia('(pointer: coarse)').matches) return;
        askedFullscreen = true;
        const root = document.documentElement;
        const ask = root.requestFullscreen || root.webkitRequestFullscreen;
        if (!ask || document.fullscreenElement || matchMedia('(display-mode: fullscreen)').matches)
            return;
        const landscape = () => {
            if (screen.orientation && screen.orientation.lock)
                screen.orientation.lock('landscape').catch(() => {});
        };
        // Where the browser refuses, the game plays on in the page.
        try {
            const asked = ask.call(root, {navigationUI: 'hide'});
            if (asked && asked.then) asked.then(landscape, () => {});
        } catch (e) {
        }
    }

    // The events a phone lets start sound (touchstart is not one).
    for (const type of ['touchend', 'click', 'keydown', 'pointerup', 'mousedown'])
        document.addEventListener(type, wake, true);
    document.addEventListener('touchend', askFullscreen, true);
    // Keys go to the canvas (SDL listens there): it takes them on every press, not only when
    // a script thinks of it.
    document.addEventListener('pointerdown', (e) => {
        const c = canvas();
        if (c && e.target === c && document.activeElement !== c) c.focus({preventScroll: true});
    }, true);
    document.addEventListener('visibilitychange', () => {
        pageHidden = document.visibilityState === 'hidden';
        follow();
    });
    window.addEventListener('pagehide', () => {
        pageHidden = true;
        follow();
    });
    window.addEventListener('pageshow', () => {
        pageHidden = document.visibilityState === 'hidden';
        follow();
    });

    Module.preRun = Module.preRun || [];
    Module.preRun.push(() => {
        // A portal that hides the game's iframe sends no visibilitychange: the canvas going out
        // of sight is the sign.
        if (typeof IntersectionObserver !== 'undefined') {
            new IntersectionObserver((entries) => {
                offScreen = !entries[entries.length - 1].isIntersecting;
                follow();
            }).observe(canvas());
        }
    });
    Module.postRun = Module.postRun || [];
    Module.postRun.push(() => {
        canvas().focus({preventScroll: true});
        follow();
    });

    return {
        // Another tab took the game: pause (which saves), fall silent and stop the frames.
        stop() {
            stopped = true;
            follow();
            if (Module.pauseMainLoop) Module.pauseMainLoop();
        },
        // For the notices: a line across the top of the game for a few seconds (0: until
        // `say` is called again), or none (empty text).
        say(text, seconds = 6) {
            let line = document.getElementById('brimble-line');
            if (!line) {
                line = document.createElement('div');
                line.id = 'brimble-line';
                line.setAttribute('role', 'status');
                line.style.cssText =
                    'position:fixed;left:50%;top:12px;transform:translateX(-50%);max-width:90%;' +
                    'padding:8px 16px;border-radius:8px;background:#1b1726e6;color:#f4ecd8;' +
                    'font:600 16px/1.4 sans-serif;text-align:center;pointer-events:none;z-index:2';
                document.body.appendChild(line);
            }
            clearTimeout(line.brimbleTimer);
            line.textContent = text;
            line.style.display = text ? 'block' : 'none';
            if (text && seconds > 0) line.brimbleTimer = setTimeout(() => this.say(''), seconds * 1000);
        },
    };
})();
