// The page as a phone's player meets it, each case in a browser profile of its own: sound
// under the phone's rule, full screen from the first tap, the keyboard with no help, the game
// hidden in a portal's iframe, one tab owning the save, and saving through IndexedDB's faults.
//   node tests/web/phone-test.mjs URL SERVED_DIR [SCREENSHOT_DIR]
import fs from 'node:fs';
import path from 'node:path';
import {fail, game, launch, phoneAgent, sleep} from './browser.mjs';

const url = process.argv[2];
const served = process.argv[3];
const shots = process.argv[4] || '';
const step = (message) => console.log('phone test: ' + message);

const browser = await launch();
const timer = setTimeout(() => fail('timed out'), 300000);
const errors = [];
const smallPhone = {width: 667, height: 375, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
                    isLandscape: true};

async function phonePage(context) {
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    await page.emulate({viewport: smallPhone, userAgent: phoneAgent});
    return page;
}
async function tap(page, name) {
    const at = await game(page, shots).atRest(name);
    await page.touchscreen.tap(at.x, at.y);
}
// Hides `page` as a phone does when another app comes up: another tab in front.
async function hide(context) {
    const other = await context.newPage();
    await other.bringToFront();
    return other;
}
const shown = (page, id) => page.evaluate((id) => {
    const e = document.getElementById(id);
    return e && getComputedStyle(e).display !== 'none' ? e.textContent : '';
}, id);

// 1. Sound under a phone's rule: a context made before the player's first activating event
// starts suspended, and resume() does nothing until the page has been activated.
{
    const context = await browser.createBrowserContext();
    const page = await phonePage(context);
    await page.evaluateOnNewDocument(() => {
        // The page's own activation: a tab puppeteer opened counts as activated from the start
        // (navigator.userActivation), a phone's new page does not. These are the events that
        // activate a page; touchstart is not one.
        let activated = false;
        for (const type of ['touchend', 'click', 'keydown', 'mousedown', 'pointerup'])
            window.addEventListener(type, (e) => {
                if (e.isTrusted && !(type === 'pointerup' && e.pointerType === 'mouse')) activated = true;
            }, true);
        const Real = window.AudioContext;
        const resume = Real.prototype.resume;
        window.audioCallbacks = 0;
        class PhoneAudioContext extends Real {
            constructor(...args) {
                super(...args);
                // Headless chromium starts it running by itself: held back until activation.
                const hold = () => {
                    if (this.state === 'running' && !activated) this.suspend();
                };
                this.addEventListener('statechange', hold);
                hold();
            }
            resume() {
                return activated ? resume.call(this) : Promise.resolve();
            }
            createScriptProcessor(...args) {
                const node = super.createScriptProcessor(...args);
                node.addEventListener('audioprocess', () => ++window.audioCallbacks);
                return node;
            }
        }
        window.AudioContext = PhoneAudioContext;
        window.webkitAudioContext = PhoneAudioContext;
    });
    const g = game(page, shots);
    await page.goto(url, {waitUntil: 'load'});
    await g.lobby();
    const before = await g.sound();
    if (before === 'running') fail('the phone rule is not emulated: sound runs before any tap');
    await tap(page, 'LobbyStartButton');
    await g.waitFor('the sound to run after the first tap', async () => (await g.sound()) === 'running');
    await g.waitFor('the game\'s sound to play', () => page.evaluate(() => Module._brimble_sound_peak() > 0.01));
    step(`sound: ${before} before the first tap, running after it`);

    // 2. The first tap on a touch screen asked for full screen; an installed page opens so.
    await g.waitFor('full screen after the first tap', () => page.evaluate(() => !!document.fullscreenElement));
    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    if (manifest.display !== 'fullscreen' || !String(manifest.orientation).startsWith('landscape'))
        fail(`the installed page opens ${manifest.display}, ${manifest.orientation}`);
    step('full screen from the first tap; installed, it opens full screen in landscape');

    // Hidden, the context sleeps (no audio callbacks); shown again, it plays.
    const other = await hide(context);
    const hidden = await page.evaluate(() => document.visibilityState);
    if (hidden !== 'hidden') fail('this headless chromium keeps a tab in the background visible');
    await g.waitFor('the sound to stop while hidden', async () => (await g.sound()) === 'suspended');
    const calls = await page.evaluate(() => window.audioCallbacks);
    await sleep(1000);
    const asleep = (await page.evaluate(() => window.audioCallbacks)) - calls;
    if (asleep > 1) fail(`${asleep} audio callbacks in a second while hidden`);
    await other.close();
    await page.bringToFront();
    await g.waitFor('the sound to run again when shown', async () => (await g.sound()) === 'running');
    step(`hidden: sound suspended, ${asleep} audio callbacks a second; shown: running again`);
    await context.close();
}

// 2b. Where the browser refuses full screen, the game plays on.
{
    const context = await browser.createBrowserContext();
    const page = await phonePage(context);
    await page.evaluateOnNewDocument(() => {
        Element.prototype.requestFullscreen = () => Promise.reject(new TypeError('refused'));
    });
    const g = game(page, shots);
    await page.goto(url, {waitUntil: 'load'});
    await g.lobby();
    await tap(page, 'LobbyStartButton');
    await g.waitFor('the goal screen with full screen refused', () => g.control('GoalImage'));
    step('full screen refused: the level starts all the same');
    await context.close();
}

// 6. The keyboard in a desktop browser, with nothing focused by a script: Enter starts a level
// as soon as the page is up, and inside a portal's iframe after a click on the game.
const portal = 'portal.html';
fs.writeFileSync(path.join(served, portal),
                 '<!doctype html><body style="margin:0"><p>A portal</p>' +
                 '<iframe id="game" src="./" style="width:960px;height:540px;border:0"></iframe></body>');
{
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    await page.setViewport({width: 1280, height: 720});
    const g = game(page, shots);
    await page.goto(url, {waitUntil: 'load'});
    await g.lobby();
    await page.keyboard.press('Enter');
    await g.waitFor('the goal screen from Enter, nothing clicked', () => g.control('GoalImage'));
    step('desktop: Enter starts a level with nothing clicked');
    await context.close();
}
{
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    await page.setViewport({width: 1280, height: 720});
    await page.goto(new URL(portal, url).href, {waitUntil: 'load'});
    const frame = await (await page.$('#game')).contentFrame();
    const g = game(frame, '');
    await g.lobby();
    const box = await (await page.$('#game')).boundingBox();
    // A click on the street, away from every control.
    await page.mouse.click(box.x + box.width * 0.5, box.y + box.height * 0.6);
    await sleep(300);
    if (await g.control('GoalImage')) fail('the click on the street started a level');
    await page.keyboard.press('Enter');
    await g.waitFor('the goal screen from Enter in the iframe', () => g.control('GoalImage'));
    step('in an iframe: after a click on the game, Enter starts a level');

    // 8. The portal hides the iframe: the game pauses and falls silent, and plays on shown.
    await g.waitFor('the sound to run in the iframe', async () => (await g.sound()) === 'running');
    await page.evaluate(() => { document.getElementById('game').style.display = 'none'; });
    await g.waitFor('the sound to stop with the iframe hidden', async () => (await g.sound()) === 'suspended', 10000);
    await page.evaluate(() => { document.getElementById('game').style.display = ''; });
    await g.waitFor('the sound back with the iframe shown', async () => (await g.sound()) === 'running', 10000);
    step('iframe hidden: sound suspended; shown again: running');
    await context.close();
}

// 3. One tab owns the save.
{
    const context = await browser.createBrowserContext();
    const first = await phonePage(context);
    const a = game(first, shots);
    await first.goto(url, {waitUntil: 'load'});
    await a.lobby();
    const second = await phonePage(context);
    const b = game(second, shots);
    await second.goto(url, {waitUntil: 'load'});
    const notice = await b.waitFor('the second tab\'s notice', () => shown(second, 'elsewhere'));
    if (!notice.includes('Brimble is open in another tab') || !notice.includes('Play here'))
        fail(`the second tab says "${notice}"`);
    if (await b.control('LobbyStartButton')) fail('the second tab plays as well');
    const button = await second.$('#play-here');
    const at = await button.boundingBox();
    await second.touchscreen.tap(at.x + at.width / 2, at.y + at.height / 2);
    await b.lobby();
    await a.waitFor('the first tab to stop', () => shown(first, 'elsewhere'));
    if (!(await first.evaluate(() => Module.brimbleStorage.stopped))) fail('the stopped tab still saves');
    step('a second tab waits with "Play here"; pressed, it plays and the first stops');

    // A save in IndexedDB newer than the one this tab read (another writer) is never
    // written over: the tab stops instead.
    const stampOf = (page) => page.evaluate(() => new Promise((resolve) => {
        const open = indexedDB.open('/save');
        open.onsuccess = () => {
            const get = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/save/.stamp');
            get.onsuccess = () => {
                open.result.close();
                resolve(get.result ? Number(new TextDecoder().decode(get.result.contents)) : 0);
            };
        };
    }));
    const newer = (await stampOf(second)) + 5;
    await second.evaluate((newer) => new Promise((resolve) => {
        const open = indexedDB.open('/save');
        open.onsuccess = () => {
            const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
            tx.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 33206,
                                            contents: new TextEncoder().encode(String(newer))},
                                           '/save/.stamp');
            tx.oncomplete = () => {
                open.result.close();
                resolve();
            };
        };
    }), newer);
    await tap(second, 'LobbyStartButton');
    const other = await hide(context);
    await b.waitFor('the tab to refuse writing over a newer save', () => shown(second, 'elsewhere'));
    if ((await stampOf(second)) !== newer) fail('the newer save was written over');
    await other.close();
    step('a newer save in IndexedDB is not written over: the tab stops');
    await context.close();
}

// 4. Saving never gives up: failed writes are tried again, damaged entries are set aside,
// a slow IndexedDB is waited for, and a read that fails leaves the save as it was.
{
    const context = await browser.createBrowserContext();
    const page = await phonePage(context);
    const g = game(page, shots);
    await page.evaluateOnNewDocument(() => {
        const put = IDBObjectStore.prototype.put;
        IDBObjectStore.prototype.put = function (...args) {
            if (window.failWrites && this.name === 'FILE_DATA')
                throw new DOMException('the disk is full', 'QuotaExceededError');
            return put.apply(this, args);
        };
        const transaction = IDBDatabase.prototype.transaction;
        IDBDatabase.prototype.transaction = function (...args) {
            if (sessionStorage.getItem('failReads') && this.name === '/save')
                throw new DOMException('unreadable', 'UnknownError');
            return transaction.apply(this, args);
        };
        const open = IDBFactory.prototype.open;
        IDBFactory.prototype.open = function (...args) {
            const request = open.apply(this, args);
            const slow = Number(sessionStorage.getItem('slowIndexedDB') || 0);
            if (slow) {
                let handler = null;
                Object.defineProperty(request, 'onsuccess', {get: () => handler, set: (f) => { handler = f; }});
                request.addEventListener('success', (e) => setTimeout(() => handler && handler.call(request, e), slow));
            }
            return request;
        };
    });
    const savedEntries = () => page.evaluate(() => new Promise((resolve) => {
        const open = indexedDB.open('/save');
        open.onsuccess = () => {
            const found = {};
            const cursor = open.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').openCursor();
            cursor.onsuccess = () => {
                const c = cursor.result;
                if (!c) {
                    open.result.close();
                    return resolve(found);
                }
                found[c.key] = c.value && c.value.contents ? c.value.contents.length : 0;
                c.continue();
            };
        };
    }));
    await page.goto(url, {waitUntil: 'load'});
    await g.lobby();
    await page.evaluate(() => { window.failWrites = true; });
    await tap(page, 'LobbyStartButton');
    await g.waitFor('the game screen', () => g.control('GameShootButton'));
    let other = await hide(context);
    await g.waitFor('the player told the save failed',
                    async () => (await shown(page, 'brimble-line')).includes('could not be saved'));
    await other.close();
    await page.evaluate(() => { window.failWrites = false; });
    await g.waitFor('a later try to save', () => page.evaluate(
        () => !Module.brimbleStorage.failing && Module.brimbleStorage.saves > 0), 20000);
    await page.reload({waitUntil: 'load'});
    await g.lobby();
    if ((await g.events('level_started')).length !== 1 || (await g.events('first_start')).length !== 1)
        fail('after failed writes and a reload, the visit\'s progress is gone');
    const entries = await savedEntries();
    const shm = Object.keys(entries).filter((k) => k.endsWith('-shm'));
    if (shm.length) fail(`the journal's shared memory is copied to IndexedDB: ${shm}`);
    const bytes = Object.values(entries).reduce((a, b) => a + b, 0);
    step(`failed writes tried again until saved; in IndexedDB ${bytes} bytes, no -shm`);

    // A damaged entry (an analytics file with no contents) is set aside; the rest is read.
    // It is written while no game runs, or the game's next copy would mend it first.
    const gameUrl = page.url();
    await page.goto(new URL('manifest.webmanifest', gameUrl).href);
    await page.evaluate(() => new Promise((resolve) => {
        const open = indexedDB.open('/save');
        open.onsuccess = () => {
            const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
            tx.objectStore('FILE_DATA').put({timestamp: new Date(), mode: 0, contents: null},
                                           '/save/analytics/metrics.jsonl');
            tx.oncomplete = () => {
                open.result.close();
                resolve();
            };
        };
    }));
    await page.goto(gameUrl, {waitUntil: 'load'});
    await g.lobby();
    const afterDamage = await page.evaluate(() => ({kept: Module.brimbleStorage.kept,
                                                   aside: Module.brimbleStorage.setAside}));
    if (!afterDamage.kept || afterDamage.aside !== 1)
        fail(`with one damaged entry: kept ${afterDamage.kept}, ${afterDamage.aside} set aside`);
    if (!(await shown(page, 'brimble-line')).includes('damaged')) fail('the damaged entry is not told');
    // The outbox went aside; the game's own save was read, so this is no first start.
    if ((await g.events('first_start')).length !== 0) fail('the rest of the save was not read');
    step('a damaged analytics entry is set aside, the save is read and kept');

    // Slow: the game waits for the save, saying so, and starts from it.
    await tap(page, 'LobbyStartButton');
    await g.waitFor('the goal screen', () => g.control('GoalImage'));
    other = await hide(context);
    await sleep(500);
    await other.close();
    const levels = (await g.events('level_started')).length;
    await page.evaluate(() => sessionStorage.setItem('slowIndexedDB', '6500'));
    await page.reload({waitUntil: 'load'});
    await g.waitFor('the page to say it loads the save', async () => (await shown(page, 'status')).includes('saved game'), 6000);
    await g.lobby();
    await page.evaluate(() => sessionStorage.removeItem('slowIndexedDB'));
    if (!(await page.evaluate(() => Module.brimbleStorage.kept))) fail('a slow IndexedDB turned saving off');
    if ((await g.events('level_started')).length !== levels) fail('with a slow IndexedDB the save was not read');
    step('a slow IndexedDB is waited for, and the game starts from the save');

    // A read that fails writes nothing over the save.
    await page.evaluate(() => sessionStorage.setItem('failReads', '1'));
    await page.reload({waitUntil: 'load'});
    await g.lobby();
    if (!(await shown(page, 'brimble-line')).includes('could not be read')) fail('a failed read is not told');
    await page.evaluate(() => sessionStorage.removeItem('failReads'));
    other = await hide(context);
    await sleep(500);
    await other.close();
    await page.reload({waitUntil: 'load'});
    await g.lobby();
    if ((await g.events('level_started')).length !== levels) fail('a failed read lost the save');
    step('a read that fails is told and leaves the save as it was');
    await context.close();
}

// 7. The tap that closes an overlay never reaches what lies under it: the advert's close button
// sits over the game's settings button, and the advert may end by itself as the player taps.
{
    const context = await browser.createBrowserContext();
    const page = await phonePage(context);
    const g = game(page, shots);
    await page.goto(url, {waitUntil: 'load'});
    await g.lobby();
    await tap(page, 'LobbyStartButton');
    const drop = await g.waitFor('the game screen', () => g.control('GameShootButton'));
    // Lose on purpose: drop only where no pedestrian the goal wants will be.
    const wide = () => page.evaluate(() => {
        const places = (name) => {
            const out = Module._malloc(16 * 64);
            const n = Module.ccall('brimble_object_places', 'number', ['string', 'number', 'number'],
                                   [name, out, 64]);
            const f = Array.from(Module.HEAPF32.subarray(out >> 2, (out >> 2) + 4 * n));
            Module._free(out);
            return Array.from({length: n}, (_, i) => f[4 * i]);
        };
        const landing = places('LandingMarker')[0];
        return landing !== undefined && places('Pointer').every((x) => Math.abs(x - landing) > 2);
    });
    for (const end = Date.now() + 120000; Date.now() < end && !(await g.control('LoseContinueButton'));
         await sleep(150))
        if (await wide()) await page.touchscreen.tap(drop.x, drop.y);
    await tap(page, 'LoseContinueButton');
    // Where the advert's close button was: its top right corner.
    const close = await page.evaluate(() => {
        const w = Module.canvas.clientWidth;
        const h = Module.canvas.clientHeight;
        const scale = Math.min(w / 1920, h / 1080);
        return {x: (w + 1920 * scale) / 2 - 115 * scale, y: (h - 1080 * scale) / 2 + 115 * scale};
    });
    // The level goes on once the advert has ended by itself (the lose screen stays under it).
    await g.waitFor('the advert to end by itself', () => g.control('GameShootButton'), 15000);
    await page.touchscreen.tap(close.x, close.y);
    await sleep(500);
    if (await g.control('SettingsCloseButton')) fail('the tap on the advert\'s close button opened the settings');
    step('the tap aimed at the advert\'s close button as it ended opened nothing beneath');
    await context.close();
}

// 7b. On the smallest phone every control is at least 44 CSS px each way and no text is under
// 12 CSS px: on each screen as it comes up, and on every screen the interface holds (the win,
// lose and rate screens too, which take levels of play to reach).
{
    const kControl = 44;
    const kText = 12;
    const context = await browser.createBrowserContext();
    const page = await phonePage(context);
    const g = game(page, shots);
    const small = [];
    const measure = async (screen, everyScreen = false) => {
        const parts = await page.evaluate((every) => {
            const scale = Module.canvas.width / Module.canvas.clientWidth;
            const text = Module.ccall('brimble_shown_parts', 'string', ['number'], [every ? 1 : 0]);
            return text.split('\n').filter(Boolean).map((line) => {
                const [kind, name, ...n] = line.split(' ');
                const css = n.map((v) => Number(v) / scale);
                return kind === 'control' ? {kind, name, width: css[2], height: css[3]}
                                          : {kind, name, size: css[0]};
            });
        }, everyScreen);
        if (!parts.length) fail(`nothing measured on the ${screen}`);
        for (const p of parts) {
            if (p.kind === 'control' && Math.min(p.width, p.height) < kControl)
                small.push(`${screen}: ${p.name} ${p.width.toFixed(1)} x ${p.height.toFixed(1)} px`);
            if (p.kind === 'label' && p.size < kText)
                small.push(`${screen}: ${p.name} text ${p.size.toFixed(1)} px`);
        }
        return parts.length;
    };
    const measured = [];
    await page.goto(url, {waitUntil: 'load'});
    await g.lobby();
    measured.push(`lobby ${await measure('lobby')}`);
    measured.push(`all screens ${await measure('interface', true)}`);
    for (const [open, shown, close, screen] of [
             ['LobbyShopButton', 'ShopCloseButton', 'ShopCloseButton', 'shop'],
             ['LobbySettingsButton', 'SettingsCloseButton', 'SettingsCloseButton', 'settings']]) {
        await tap(page, open);
        await g.waitFor(`the ${screen}`, () => g.control(shown));
        measured.push(`${screen} ${await measure(screen)}`);
        await tap(page, close);
        await g.lobby();
    }
    await tap(page, 'LobbyStartButton');
    await g.waitFor('the goal screen', () => g.control('GoalImage'));
    measured.push(`goal ${await measure('goal screen')}`);
    await g.waitFor('the game screen', () => g.control('GameShootButton'));
    measured.push(`play ${await measure('game screen')}`);
    if (small.length) fail(`too small to tap or read at 667x375:\n  ${small.join('\n  ')}`);
    step(`at 667x375 every control is ${kControl} px or more and every text ${kText} px or more ` +
         `(parts measured: ${measured.join(', ')})`);
    await context.close();
}

if (errors.length) fail('the page reported errors: ' + errors.join('; '));
clearTimeout(timer);
await browser.close();
step('ok');
