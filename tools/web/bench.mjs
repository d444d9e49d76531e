// The page's figures in headless chromium; see tools/web/bench. BASE_URL serves build/: the
// players' page (web/) for start-up, the minimal SDL2 page (web-floor/), and the benchmark page
// (web-bench/, its own save in memory) for the level's frames, with the software renderer and
// with WebGL, each at full speed and with the CPU slowed 4x.
//   node tools/web/bench.mjs BASE_URL WxH LEVEL NATIVE_FRAME_US
import {createRequire} from 'node:module';
import fs from 'node:fs';
import zlib from 'node:zlib';
import path from 'node:path';

// puppeteer-core as the web tests install it (tests/web/package.json).
const puppeteer = createRequire(new URL('../../tests/web/package.json', import.meta.url))('puppeteer-core');

const [base, size, level, nativeUs] = process.argv.slice(2);
const [width, height] = size.split('x').map(Number);
const root = new URL('../../build/', import.meta.url).pathname;
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: process.env.BRIMBLE_CHROMIUM || '/usr/bin/chromium',
                                        headless: true, args});
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const phone = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
               isLandscape: true};

// The first frame that shows the lobby: the game's page notes it from its next animation
// frame; the floor page sets Module.brimbleFirstFrame itself.
function watchLobby() {
    const look = () => {
        const m = window.Module;
        try {
            if (m && m.calledRun && !m.brimbleFirstFrame) {
                const out = m._malloc(16);
                if (m.ccall('brimble_control_rect', 'number', ['string', 'number'],
                            ['LobbyStartButton', out]))
                    m.brimbleFirstFrame = performance.now();
                m._free(out);
            }
        } catch (e) {
            // not started yet
        }
        if (!m || !m.brimbleFirstFrame) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}

// One fresh visit (nothing cached): ms to the first frame, and what was fetched before it.
async function visit(url, game) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate({viewport: phone, userAgent: await browser.userAgent()});
    if (game) await page.evaluateOnNewDocument(watchLobby);
    if (process.env.BRIMBLE_BENCH_DEBUG) page.on('console', (m) => console.error('page:', m.text()));
    const fetched = [];
    let shown = false;
    page.on('response', (r) => {
        if (!shown && r.url().startsWith('http')) fetched.push(new URL(r.url()).pathname);
    });
    await page.goto(url, {waitUntil: 'load'});
    const at = await page.waitForFunction(() => window.Module && Module.brimbleFirstFrame,
                                          {timeout: 60000, polling: 10}).then((h) => h.jsonValue());
    shown = true;
    await context.close();
    return {ms: at, fetched};
}

const game = [];
const floor = [];
let fetched = [];
for (let i = 0; i < 5; ++i) {
    const g = await visit(base + '/web/', true);
    game.push(g.ms);
    fetched = g.fetched;
    floor.push((await visit(base + '/web-floor/', false)).ms);
}
let raw = 0;
let gz = 0;
for (const p of new Set(fetched)) {
    const file = path.join(root, p.endsWith('/') ? p + 'index.html' : p);
    if (!fs.existsSync(file)) continue;
    const bytes = fs.readFileSync(file);
    raw += bytes.length;
    gz += zlib.gzipSync(bytes, {level: 9}).length;
}

// The densest level on the benchmark page (its own save, in memory): the level's start, from
// the tap on Start through the goal screen into play, then 600 frames of play a second later.
// `software` draws with SDL's software renderer (as the native window does), else WebGL (as a
// phone does); `throttle` slows the CPU that many times (a mid-range phone at 4).
async function play(software, throttle) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width, height, deviceScaleFactor: 1});
    await page.evaluateOnNewDocument(watchLobby);
    await page.goto(`${base}/web-bench/?level=${level}${software ? '&software' : ''}`,
                    {waitUntil: 'load'});
    await page.waitForFunction(() => window.Module && Module.brimbleFirstFrame, {timeout: 60000});
    const cdp = await page.createCDPSession();
    if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
    const rect = (name) => page.evaluate((name) => {
        const out = Module._malloc(16);
        const shown = Module.ccall('brimble_control_rect', 'number', ['string', 'number'], [name, out]);
        const r = Array.from(Module.HEAPF32.subarray(out >> 2, (out >> 2) + 4));
        Module._free(out);
        return shown ? {x: r[0] + r[2] / 2, y: r[1] + r[3] / 2} : null;
    }, name);
    // Every gap between animation frames from now on, in the page.
    await page.evaluate(() => {
        window.brimbleGaps = [];
        let last = performance.now();
        const tick = (now) => {
            window.brimbleGaps.push(now - last);
            last = now;
            requestAnimationFrame(tick);
        };
        requestAnimationFrame(tick);
    });
    const start = await rect('LobbyStartButton');
    await page.mouse.click(start.x, start.y);
    for (let i = 0; i < 400 && !(await rect('GameShootButton')); ++i) await sleep(50);
    await sleep(1000);  // a second of play first, as the native figure has
    const startGaps = await page.evaluate(() => window.brimbleGaps.splice(0));
    const frames = await page.evaluate(async () => {
        while (window.brimbleGaps.length < 600) await new Promise((r) => setTimeout(r, 50));
        const gaps = window.brimbleGaps.slice(0, 600);
        const out = Module._malloc(600 * 4);
        const n = Module._brimble_frame_times(out, 600);
        const work = Array.from(Module.HEAPF32.subarray(out >> 2, (out >> 2) + n));
        Module._free(out);
        return {work, gaps};
    });
    const stillPlaying = !!(await rect('GameShootButton'));
    if (process.env.BRIMBLE_BENCH_SHOT)
        await page.screenshot({path: `${process.env.BRIMBLE_BENCH_SHOT}-${software ? 'software' : 'webgl'}-${throttle}x.png`});
    await context.close();
    return {...frames, startGaps, stillPlaying, software, throttle};
}

const runs = [];
for (const software of [true, false])
    for (const throttle of [1, 4]) runs.push(await play(software, throttle));
await browser.close();

const f = (x, d = 2) => x.toFixed(d);
const quantile = (v, q) => [...v].sort((a, b) => a - b)[Math.min(v.length - 1, Math.floor(q * v.length))];
const spread = (v) => `median ${f(median(v))}, 95th percentile ${f(quantile(v, 0.95))}, longest ${f(Math.max(...v), 1)} ms, ${f(100 * v.filter((x) => x > 16.7).length / v.length, 1)} % over 16.7 ms`;
const nativeMs = Number(nativeUs) / 1000;
const plain = runs.find((r) => r.software && r.throttle === 1);
const workMedian = median(plain.work);
console.log('| figure | value | goal | met | measured |');
console.log('|---|---|---|---|---|');
console.log(`| Fetched before the first lobby frame, gzipped | ${f(gz / 1e6)} MB | <= 2.50 MB | ${gz <= 2.5e6 ? 'yes' : 'no'} | ${f(raw / 1e6)} MB as served: ${[...new Set(fetched)].join(', ')} |`);
console.log(`| First lobby frame vs minimal SDL2 page | ${f(median(game) / median(floor))} x floor | <= 1.50 | ${median(game) <= 1.5 * median(floor) ? 'yes' : 'no'} | page ${f(median(game), 0)} ms, minimal SDL2 page ${f(median(floor), 0)} ms (phone 844 x 390 at 3x, fresh profile, median of 5) |`);
console.log(`| Frame of densest level ${level} in the page vs the native window | ${f(workMedian / nativeMs)} x floor | <= 1.50 | ${workMedian <= 1.5 * nativeMs ? 'yes' : 'no'} | page ${f(workMedian)} ms, native window ${f(nativeMs)} ms (${size}, software renderer on both, the newest 600 frames' work; page's longest ${f(Math.max(...plain.work))} ms)${plain.stillPlaying ? '' : '; the level ended during the 600 frames'} |`);
for (const r of runs) {
    const name = `${r.software ? 'software' : 'WebGL'} renderer${r.throttle > 1 ? `, CPU slowed ${r.throttle}x` : ''}`;
    const over33 = r.gaps.filter((g) => g > 33).length;
    console.log(`| Frames of level ${level} in the page, ${name}: gaps over 33 ms in 600 | ${over33} | 0 | ${over33 === 0 ? 'yes' : 'no'} | gaps between animation frames: ${spread(r.gaps)}; each frame's work: ${spread(r.work)}${r.stillPlaying ? '' : '; the level ended during the 600 frames'} |`);
    const startLongest = Math.max(...r.startGaps);
    const over50 = r.startGaps.filter((g) => g > 50).length;
    const over25 = r.startGaps.filter((g) => g > 25).length;
    console.log(`| Level ${level} starting in the page, ${name}: longest gap | ${f(startLongest, 1)} ms | <= 50 ms | ${startLongest <= 50 ? 'yes' : 'no'} | from the tap on Start to a second into play, ${r.startGaps.length} frames: ${over50} over 50 ms, ${over25} over 25 ms |`);
}
