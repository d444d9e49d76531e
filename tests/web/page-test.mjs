// The page in headless chromium, as a phone player meets it: a landscape phone with touch
// loads the page, taps into a level, wins it by aimed drops, leaves the page hidden,
// reloads and finds the saved game, then goes offline and starts again from the cache.
//   node tests/web/page-test.mjs URL SERVED_DIR [SCREENSHOT_DIR [ACCESS_LOG]]
// SERVED_DIR is the folder the server at URL serves (a copy of build/web): the test puts a new
// build there to see it replace the cached one. ACCESS_LOG is the server's log of requests,
// "METHOD PATH STATUS BYTES ENCODING" a line (tools/web/nginx).
import fs from 'node:fs';
import path from 'node:path';
import {fail, game, launch, phoneAgent, sleep} from './browser.mjs';

const url = process.argv[2];
const served = process.argv[3];
const shots = process.argv[4] || '';
const accessLog = process.argv[5] || '';

const step = (message) => console.log('page test: ' + message);

// A phone's autoplay rule: no sound before the player's first tap.
const browser = await launch(['--autoplay-policy=user-gesture-required']);
const timer = setTimeout(() => fail('timed out'), 240000);

const phone = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
               isLandscape: true};
const page = await browser.newPage();
await page.emulate({viewport: phone, userAgent: phoneAgent});
const errors = [];
page.on('pageerror', (e) => errors.push(e.message));
page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });

async function shot(name) {
    if (!shots) return;
    fs.mkdirSync(shots, {recursive: true});
    await page.screenshot({path: path.join(shots, name + '.png')});
}
const {control, atRest, label, waitFor, outbox, lobby, sound} = game(page, shots, errors);
async function tap(name) {
    const at = await atRest(name);
    await page.touchscreen.tap(at.x, at.y);
}
const events = (lines, name) => lines.filter((l) => l.type === 'event' && l.name === name);

// 1. The first visit: the loading screen's bar fills from the first paint, then the lobby.
await page.evaluateOnNewDocument(() => {
    window.brimbleProgress = [];
    const look = () => {
        const bar = document.querySelector('[role="progressbar"]');
        if (bar) window.brimbleProgress.push(Number(bar.getAttribute('aria-valuenow')));
        if (!bar || bar.getAttribute('aria-valuenow') !== '100') requestAnimationFrame(look);
    };
    document.addEventListener('DOMContentLoaded', () => {
        look();
        new MutationObserver(look).observe(document.body, {attributes: true, subtree: true});
    });
});
const requested = [];
page.on('request', (r) => requested.push(r.url()));
await page.goto(url, {waitUntil: 'load'});
await lobby();
await shot('1-lobby');
const progress = await page.evaluate(() => window.brimbleProgress);
if (!progress.length || progress[0] !== 0 || progress.at(-1) !== 100 ||
    progress.some((v, i) => i > 0 && v < progress[i - 1]) || !progress.some((v) => v > 0 && v < 100))
    fail(`the loading bar did not rise from 0 to 100: ${[...new Set(progress)].join(' ')}`);
if (await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display) !== 'none')
    fail('the loading screen stays over the lobby');
step(`the loading bar rose from 0 to 100 in ${new Set(progress).size} steps, then the lobby`);
// The host's remote-settings.json (tests/web/run serves one) tunes a new player's coins.
const coinsAtStart = await waitFor('the host\'s starting coins',
                                   async () => (await label('LobbyCoinsText')) === '777' && '777');
step('the host\'s remote settings gave a new player 777 coins');

// One download per file: the service worker fills its cache from what the page fetched.
await page.evaluate(() => navigator.serviceWorker.ready);
await waitFor('the service worker to control the page',
              () => page.evaluate(() => !!navigator.serviceWorker.controller));
const outside = requested.filter((r) => !r.startsWith(url) && !r.startsWith('data:') &&
                                        !r.startsWith('blob:'));
if (outside.length) fail('the page asked outside its folder: ' + outside.join(', '));
if (accessLog) {
    const served = fs.readFileSync(accessLog, 'utf8').trim().split('\n').map((l) => l.split(' '));
    // A download is a 200; the browser may revalidate a fixed name (a 304, no body).
    const times = {};
    for (const [, file, status] of served) if (status === '200') times[file] = (times[file] || 0) + 1;
    const twice = Object.entries(times).filter(([, n]) => n > 1);
    if (twice.length) fail('on a first visit the server sent a file more than once: ' +
                           twice.map(([f, n]) => `${f} ${n} times`).join(', '));
    const big = served.filter(([, file]) => /\.[0-9a-f]{12}\.(js|wasm|data)$/.test(file));
    if (big.length !== 3 || big.some((l) => l[2] !== '200' || l[4] !== 'br'))
        fail('the big files were not each sent once, brotli-compressed: ' + big.map((l) => l.join(' ')).join('; '));
    const bytes = served.reduce((sum, l) => sum + Number(l[3]), 0);
    step(`first visit: ${Object.keys(times).length} files, each sent once, ${(bytes / 1e6).toFixed(2)} MB ` +
         `on the wire in ${served.length} requests`);
}
const shape = await page.evaluate(() => ({
    css: [Module.canvas.clientWidth, Module.canvas.clientHeight],
    pixels: [Module.canvas.width, Module.canvas.height],
    scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
}));
if (shape.css[0] !== phone.width || shape.css[1] !== phone.height)
    fail(`the canvas does not fill the screen: ${shape.css} CSS pixels`);
if (shape.pixels[0] !== phone.width * 3 || shape.pixels[1] !== phone.height * 3)
    fail(`the canvas is not drawn at the device's pixel ratio: ${shape.pixels}`);
if (shape.scroll[0] > phone.width || shape.scroll[1] > phone.height)
    fail(`the page scrolls: ${shape.scroll}`);
step('the lobby fills the phone at its pixel ratio');

// Headless chromium lets sound start before any tap whatever its autoplay flag says, so the
// rule itself is not seen here; what is checked is that sound runs once the player has tapped.
const soundBefore = await sound();

// 2. Into a level: one tap is one press (no second one from the browser's mouse events), and
// the first tap starts the sound.
await tap('LobbyStartButton');
// First, as the goal screen lasts only its 2 s: a slow machine may take longer to make the music.
await waitFor('the goal screen', () => control('GoalImage'));
await waitFor('the sound to start after the first tap', async () => (await sound()) === 'running');
// And the game's own mix reaches it: the music starts once its clip is made.
await waitFor('the game\'s sound to play', () => page.evaluate(() => Module._brimble_sound_peak() > 0.01));
step(`sound ${soundBefore} before the first tap, running after it, and the game's mix playing`);
await waitFor('the game screen', () => control('GameShootButton'));
await shot('2-game');
const started = events(await outbox(), 'level_started');
if (started.length !== 1) fail(`one tap started ${started.length} levels`);
const level = started[0].params.level;
if (level !== 1) fail(`a new player's first level is ${level}`);
step(`level ${level} started by one tap`);

// 3. Play the level as a player aims: drop when a pedestrian the goal wants (the arrow over
// its head) will be under the landing shadow as the projectile comes down, and turn when the
// nearest such pedestrian is behind the bird. Level 1 is won this way every time.
// One reading of the street: every object named so that is drawn, in world units.
async function street() {
    return page.evaluate(() => {
        const places = (name) => {
            const most = 64;
            const out = Module._malloc(16 * most);
            const n = Module.ccall('brimble_object_places', 'number', ['string', 'number', 'number'],
                                   [name, out, most]);
            const f = Array.from(Module.HEAPF32.subarray(out >> 2, (out >> 2) + 4 * n));
            Module._free(out);
            return Array.from({length: n}, (_, i) => ({x: f[4 * i], y: f[4 * i + 1]}));
        };
        const rect = Module._malloc(16);
        const shown = (name) => !!Module.ccall('brimble_control_rect', 'number', ['string', 'number'],
                                               [name, rect]);
        const reading = {time: performance.now(), bird: places('BirdSpawnRoot')[0],
                         landing: places('LandingMarker')[0], targets: places('Pointer'),
                         won: shown('WinNextButton'), lost: shown('LoseRestartButton')};
        Module._free(rect);
        return reading;
    });
}
// From a reading to the projectile coming down: the tap's way into the game (a frame or two)
// and the fall from the bird to a pedestrian's head (0.16 s) or feet (0.24 s).
const kTapLag = 0.04;
const kFall = 0.2;
// A projectile strikes up to about 0.55 either side of a pedestrian's middle.
const kReach = 0.3;
const kTurnBehind = 2;
const dropButton = await control('GameShootButton');
const turnButton = await control('GameTurnButton');
let ended = null;
// Speeds are measured over a tenth of a second: many readings fall in the same frame.
const kSpan = 100;
const readings = [];
let direction = 0;
let lastDrop = 0;
let lastTurn = 0;
let drops = 0;
for (const end = Date.now() + 120000; !ended && Date.now() < end; await sleep(5)) {
    const now = await street();
    if (now.won) ended = 'won';
    else if (now.lost) ended = 'failed';
    if (ended || !now.bird) break;
    readings.push(now);
    while (readings.length > 2 && now.time - readings[1].time >= kSpan) readings.shift();
    const last = readings[0];
    const dt = (now.time - last.time) / 1000;
    if (dt * 1000 < kSpan) continue;
    const birdSpeed = (now.bird.x - last.bird.x) / dt;
    if (Math.abs(birdSpeed) > 0.1) direction = Math.sign(birdSpeed);
    // Each target's speed, from the nearest one in the last reading.
    const speedOf = (t) => {
        let prev = null;
        for (const p of last.targets)
            if (!prev || Math.abs(p.x - t.x) < Math.abs(prev.x - t.x)) prev = p;
        return prev && Math.abs(prev.x - t.x) < 0.5 ? (t.x - prev.x) / dt : 0;
    };
    const targets = now.targets.map((t) => t.x + speedOf(t) * (kTapLag + kFall));
    const sinceDrop = now.time - lastDrop;
    if (now.landing && sinceDrop > 300) {
        const landing = now.landing.x + birdSpeed * kTapLag;
        if (targets.some((x) => Math.abs(x - landing) < kReach)) {
            await page.touchscreen.tap(dropButton.x, dropButton.y);
            lastDrop = now.time;
            ++drops;
        }
    }
    let nearest = null;
    for (const x of targets)
        if (nearest === null || Math.abs(x - now.bird.x) < Math.abs(nearest - now.bird.x)) nearest = x;
    if (nearest !== null && direction && (nearest - now.bird.x) * direction < -kTurnBehind &&
        now.time - lastTurn > 1500) {
        await page.touchscreen.tap(turnButton.x, turnButton.y);
        lastTurn = now.time;
    }
}
await shot('3-' + (ended || 'unfinished'));
if (ended !== 'won')
    fail(`level ${level} was not won by aimed drops: ${ended || 'still playing after 2 minutes'}, ` +
         `${drops} drops`);
step(`level ${level} won in ${drops} aimed drops`);
await tap('WinCloseButton');
await lobby();
const coinsInLobby = await label('LobbyCoinsText');
if (!(Number(coinsInLobby) > Number(coinsAtStart)))
    fail(`a won level brought no coins: ${coinsAtStart} before, ${coinsInLobby} after`);

// 4. Hidden (another app on a phone): the game saves, and the save reaches IndexedDB.
const savesBefore = await page.evaluate(() => Module.brimbleStorage.saves);
const other = await browser.newPage();
await other.bringToFront();
let hidden = await page.evaluate(() => document.visibilityState);
step(`hidden by another tab: ${hidden === 'hidden'}`);
if (hidden !== 'hidden') {
    // Some headless builds keep every tab visible: tell the page as the browser would.
    await page.evaluate(() => {
        Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
    });
}
await waitFor('the save to reach IndexedDB',
              () => page.evaluate((n) => Module.brimbleStorage.saves > n, savesBefore));
await other.close();
await page.bringToFront();
step('hidden, the game saved to IndexedDB');

// 5. Reload: the same coins and level, and no second first start.
await page.reload({waitUntil: 'load'});
await lobby();
await shot('4-reloaded');
const coinsReloaded = await label('LobbyCoinsText');
if (coinsReloaded !== coinsInLobby) fail(`coins were ${coinsInLobby}, after the reload ${coinsReloaded}`);
const lines = await outbox();
if (events(lines, 'level_started').length < 1) fail('the analytics outbox of the first visit is gone');
if (events(lines, 'first_start').length !== 1)
    fail(`first_start reported ${events(lines, 'first_start').length} times over two visits`);
await tap('LobbyStartButton');
await waitFor('the goal screen', () => control('GoalImage'));
const again = events(await outbox(), 'level_started').at(-1).params.level;
if (again !== level + 1) fail(`after the reload the next level is ${again}, not ${level + 1}`);
step(`reloaded: ${coinsReloaded} coins kept, level ${again} next, first_start once`);

// 6. Offline: the service worker's cache starts the game with no network.
await page.setOfflineMode(true);
await page.reload({waitUntil: 'load'});
await lobby();
await shot('5-offline');
if ((await label('LobbyCoinsText')) !== coinsReloaded) fail('offline, the coins differ');
step('offline: started from the cache with the saved game');

await page.setOfflineMode(false);

// 6b. A new build on the server replaces the cached one on the next visit.
const marker = '<!-- a newer build -->';
fs.writeFileSync(path.join(served, 'index.html'),
                 fs.readFileSync(path.join(served, 'index.html'), 'utf8') + marker + '\n');
const worker = fs.readFileSync(path.join(served, 'sw.js'), 'utf8');
const oldBuild = worker.match(/const BUILD = '([^']+)'/)[1];
fs.writeFileSync(path.join(served, 'sw.js'), worker.replace(oldBuild, oldBuild + '-next'));
// As a deploy does: the compressed copies of the changed files go with them.
for (const file of ['index.html', 'sw.js'])
    for (const packed of ['.br', '.gz']) fs.rmSync(path.join(served, file + packed), {force: true});
await page.reload({waitUntil: 'load'});
await waitFor('the new build in the cache, the old one gone', () => page.evaluate(
    (name) => caches.keys().then((k) => k.length === 1 && k[0] === name), oldBuild + '-next'));
await page.reload({waitUntil: 'load'});
const html = await page.content();
if (!html.includes(marker.slice(5, -4))) fail('after the new build was cached, the page is still the old one');
await lobby();
step('a new build replaced the cached one on the next visit');

// 7. Several fingers at once, each its own pointer: boost held by one, drops by another.
await tap('LobbyStartButton');
const drop = await waitFor('the game screen', () => control('GameShootButton'));
const boost = await control('GameBoostButton');
const ammo = Number(await label('GameAmmoText'));
const cdp = await page.createCDPSession();
const finger = (id, at) => ({x: at.x, y: at.y, id, radiusX: 5, radiusY: 5, force: 1});
await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [finger(1, boost)]});
await sleep(100);
await cdp.send('Input.dispatchTouchEvent',
               {type: 'touchStart', touchPoints: [finger(1, boost), finger(2, drop)]});
await sleep(100);
await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: [finger(1, boost)]});
await sleep(100);
await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
await waitFor('a drop by the second finger', async () => Number(await label('GameAmmoText')) === ammo - 1);
step('a second finger drops while the first holds the boost');

// 8. Turned upright: the game asks to be turned, and follows the new shape at once.
await page.emulate({viewport: {...phone, width: 390, height: 844, isLandscape: false},
                    userAgent: await browser.userAgent()});
await sleep(300);
const upright = await page.evaluate(() => ({
    prompt: getComputedStyle(document.getElementById('rotate')).display,
    css: [Module.canvas.clientWidth, Module.canvas.clientHeight],
}));
await shot('6-portrait');
if (upright.prompt === 'none') fail('upright, the page does not ask to turn the phone');
if (upright.css[0] !== 390 || upright.css[1] !== 844) fail(`the canvas did not follow: ${upright.css}`);
await page.emulate({viewport: {...phone, width: 932, height: 430}, userAgent: await browser.userAgent()});
await sleep(300);
const wide = await page.evaluate(() => [Module.canvas.clientWidth, Module.canvas.clientHeight,
                                        getComputedStyle(document.getElementById('rotate')).display]);
if (wide[0] !== 932 || wide[1] !== 430 || wide[2] !== 'none') fail(`turned back: ${wide}`);
await shot('7-wider-phone');
step('upright it asks to be turned; a wider phone is filled at once');

// 9. A desktop browser that refuses storage: the game plays on, from the keyboard and mouse.
// A browser of its own: the phone's tab above holds the game in this one.
const deskBrowser = await browser.createBrowserContext();
const desk = await deskBrowser.newPage();
desk.on('pageerror', (e) => errors.push(e.message));
await desk.setViewport({width: 1280, height: 720});
await desk.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', {value: undefined});
});
await desk.goto(url, {waitUntil: 'load'});
const deskControl = game(desk).control;
const deskWait = async (what, test) => {
    for (let i = 0; i < 300; ++i) {
        if (await test().catch(() => null)) return;
        await sleep(100);
    }
    await desk.screenshot({path: path.join(shots || '/tmp', 'failed-desktop.png')});
    fail('desktop: waited in vain for ' + what);
};
await deskWait('the lobby', () => deskControl('LobbyStartButton'));
if (await desk.evaluate(() => Module.brimbleStorage.kept)) fail('storage was refused, yet kept');
if (shots) await desk.screenshot({path: path.join(shots, '8-not-kept.png')});
await desk.keyboard.press('Enter');
await deskWait('the goal screen from Enter', () => deskControl('GoalImage'));
await deskWait('the game screen', () => deskControl('GameSettingsButton'));
const settings = await deskControl('GameSettingsButton');
await desk.mouse.click(settings.x, settings.y);
await deskWait('the settings from a click', async () => !!(await deskControl('SettingsShareButton')));
step('storage refused: the game plays on, from the keyboard and the mouse');

// A desktop browser has no share sheet: the text goes to the clipboard, as on the desktop.
await deskBrowser.overridePermissions(url, ['clipboard-read', 'clipboard-write',
                                                                 'clipboard-sanitized-write']);
const share = await deskControl('SettingsShareButton');
await desk.mouse.click(share.x, share.y);
await deskWait('the shared text on the clipboard', () => desk.evaluate(
    () => navigator.clipboard.readText().then((t) => t.includes('http'))));
if (shots) await desk.screenshot({path: path.join(shots, '9-shared.png')});
step('share copied the text to the clipboard');

// 10. Opened as a file: it says it must be served.
const file = await browser.newPage();
await file.goto(new URL('../../build/web/index.html', import.meta.url).href, {waitUntil: 'load'});
const servedNote = await file.evaluate(() => getComputedStyle(document.getElementById('served')).display);
if (servedNote === 'none') fail('opened from file://, the page does not say it must be served');
step('opened from a file, it says it must be served');

// 11. A load that fails says what failed, and a tap on its button tries again.
const fresh = await browser.createBrowserContext();
const flaky = await fresh.newPage();
await flaky.emulate({viewport: phone, userAgent: await browser.userAgent()});
await flaky.setRequestInterception(true);
let refuse = true;
flaky.on('request', (r) => (refuse && r.url().endsWith('.wasm') ? r.abort('connectionrefused') : r.continue()));
await flaky.goto(url, {waitUntil: 'load'});
const why = await waitFor('the failure to be told', () => flaky.evaluate(() => {
    const text = document.getElementById('why');
    return getComputedStyle(text).display !== 'none' && text.textContent;
}));
if (!/brimble\.wasm/.test(why)) fail(`a failed download is told as "${why}"`);
if (shots) await flaky.screenshot({path: path.join(shots, '10-failed.png')});
refuse = false;
const retry = await flaky.$('#retry');
const box = await retry.boundingBox();
await flaky.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
await waitFor('the lobby after trying again', () => game(flaky).control('LobbyStartButton'), 60000);
await fresh.close();
step(`a failed load says "${why}", and trying again reaches the lobby`);

if (errors.length) fail('the page reported errors: ' + errors.join('; '));
clearTimeout(timer);
await browser.close();
step('ok');
