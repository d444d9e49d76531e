// How fast a first visit reaches the lobby, as a phone on a slow link meets it (a benchmark,
// never a test; see tools/web/load-bench). A throttling proxy on loopback stands between the
// browser and nginx, so that everything the page and its service worker fetch shares the link.
//   node tools/web/load-bench.mjs GAME_URL FLOOR_PAGE_URL
// GAME_URL and FLOOR_PAGE_URL are nginx's; the proxy serves GAME_URL's folder throttled.
import {createRequire} from 'node:module';
import {execFileSync} from 'node:child_process';
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const puppeteer = createRequire(new URL('../../tests/web/package.json', import.meta.url))('puppeteer-core');
const lighthouseCli = new URL('lighthouse/node_modules/lighthouse/cli/index.js', import.meta.url).pathname;
const [gameUrl, floorPageUrl] = process.argv.slice(2);
const chromium = process.env.BRIMBLE_CHROMIUM || '/usr/bin/chromium';

// The phone-like link: 1.6 Mbit/s down, 150 ms round trips, the CPU four times slower.
const kBytesPerMs = 1.6e6 / 8 / 1000;
const kRoundTripMs = 150;
const kCpuSlowdown = 4;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const f = (x, d = 2) => x.toFixed(d);
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

// One link for every connection: a response waits a round trip, then its bytes leave in turn
// at the link's rate. `sent` records when each chunk reached the browser.
let sent = [];
let linkFreeAt = 0;
const target = new URL(gameUrl);
// The floor's page: fetches the files named in its query, as the game's page does, and nothing else.
const kDownloadOnly = '<!doctype html><script>' +
    'const get = (f, n = 3) => fetch(f).then((r) => r.arrayBuffer()).catch((e) => {' +
    '  console.error("download-only: " + f + ": " + e.message); if (n > 1) return get(f, n - 1); throw e; });' +
    'Promise.all(decodeURIComponent(location.search.slice(1)).split(",").map((f) => get(f)))' +
    '.then(() => { window.brimbleReadyAt = performance.now(); });' +
    '</script>';
const proxy = http.createServer((request, response) => {
    if (request.url.startsWith('/download-only')) {
        response.writeHead(200, {'Content-Type': 'text/html'});
        response.end(kDownloadOnly);
        return;
    }
    // A connection of its own each time: a kept-alive one that nginx has closed meanwhile would
    // fail the browser's request.
    const upstream = http.request({host: target.hostname, port: target.port, path: request.url,
                                   method: request.method, headers: request.headers, agent: false},
                                  (answer) => {
        setTimeout(() => {
            response.writeHead(answer.statusCode, answer.headers);
            let writing = 0;
            let ended = false;
            answer.on('data', (chunk) => {
                answer.pause();
                ++writing;
                const now = performance.now();
                linkFreeAt = Math.max(linkFreeAt, now) + chunk.length / kBytesPerMs;
                setTimeout(() => {
                    response.write(chunk);
                    sent.push({at: performance.timeOrigin + performance.now(), bytes: chunk.length,
                               path: request.url});
                    if (--writing === 0 && ended) response.end();
                    else answer.resume();
                }, linkFreeAt - now);
            });
            // The end can come while the last chunk waits for the link.
            answer.on('end', () => {
                ended = true;
                if (writing === 0) response.end();
            });
        }, kRoundTripMs);
    });
    upstream.on('error', (e) => {
        console.error(`load-bench: the proxy lost ${request.url}: ${e.message}`);
        response.destroy();
    });
    response.on('error', () => {});
    request.pipe(upstream);
});
await new Promise((r) => proxy.listen(0, '127.0.0.1', r));
const throttled = `http://127.0.0.1:${proxy.address().port}${target.pathname}`;

const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: chromium, headless: true, args});
const phone = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
               isLandscape: true};

// A fresh phone on the slow link: ms from the navigation to `ready` (true in the page), and
// the bytes on the wire until then.
async function visit(url, ready) {
    sent = [];
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate({viewport: phone, userAgent: await browser.userAgent()});
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: kCpuSlowdown});
    await page.evaluateOnNewDocument(ready);
    page.on('pageerror', (e) => console.error('load-bench: page error: ' + e.message));
    page.on('console', (m) => {
        if (process.env.BRIMBLE_BENCH_DEBUG || m.text().startsWith('download-only')) console.error('load-bench: page: ' + m.text());
    });
    await page.goto(url, {waitUntil: 'domcontentloaded', timeout: 300000});
    const at = await page.waitForFunction(() => window.brimbleReadyAt, {timeout: 300000, polling: 50})
                   .then((h) => h.jsonValue());
    const origin = await page.evaluate(() => performance.timeOrigin);
    await sleep(3000);  // the service worker's traffic after the lobby is not counted
    await context.close();
    const before = sent.filter((s) => s.at <= origin + at).reduce((n, s) => n + s.bytes, 0);
    return {ms: at, bytes: before};
}
// The game: its lobby's first frame.
function lobbyReady() {
    const look = () => {
        const m = window.Module;
        try {
            if (m && m.calledRun) {
                const out = m._malloc(16);
                const shown = m.ccall('brimble_control_rect', 'number', ['string', 'number'],
                                      ['LobbyStartButton', out]);
                m._free(out);
                if (shown) return (window.brimbleReadyAt = performance.now());
            }
        } catch (e) {
            // not started yet
        }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
}
const game = [];
const floor = [];
let wire = 0;
const release = new URL('../../build/web/', import.meta.url).pathname;
const page = fs.readFileSync(path.join(release, 'index.html'), 'utf8');
const big = [...page.matchAll(/"url": "([^"]+)"/g)].map((m) => m[1]);
for (let i = 0; i < Number(process.env.BRIMBLE_LOAD_VISITS || 3); ++i) {
    const g = await visit(throttled, lobbyReady);
    game.push(g.ms);
    wire = g.bytes;
    floor.push((await visit(`${throttled}download-only?${encodeURIComponent(['./', ...big].join(','))}`,
                            () => {})).ms);
    console.error(`load-bench: visit ${i + 1}: lobby ${f(g.ms, 0)} ms, download alone ${f(floor.at(-1), 0)} ms`);
}
await browser.close();
proxy.close();
// The least a host can send for the same files: each brotli-compressed at its best.
const needed = ['index.html', ...big].map((f) => path.join(release, f));
const leastBytes = needed.reduce((n, f) => n + (fs.existsSync(f + '.br') ? fs.statSync(f + '.br').size
                                                                          : fs.statSync(f).size), 0);

// Lighthouse (mobile, its own simulated slow phone) on the game and on the minimal SDL2 page.
function lighthouse(url) {
    const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'brimble-lh-')), 'report.json');
    execFileSync(process.execPath, [lighthouseCli, url, '--only-categories=performance',
                                    '--form-factor=mobile', '--output=json', `--output-path=${out}`,
                                    '--quiet', '--chrome-flags=--headless=new --no-sandbox --use-angle=swiftshader --enable-unsafe-swiftshader'],
                 {env: {...process.env, CHROME_PATH: chromium}, stdio: ['ignore', 'ignore', 'inherit']});
    const report = JSON.parse(fs.readFileSync(out, 'utf8'));
    fs.rmSync(path.dirname(out), {recursive: true, force: true});
    return {score: report.categories.performance.score,
            tbt: report.audits['total-blocking-time'].numericValue,
            tti: report.audits.interactive ? report.audits.interactive.numericValue : NaN};
}
const lhGame = lighthouse(gameUrl);
const lhFloor = lighthouse(floorPageUrl);

const ratio = (a, b) => (b > 0 ? f(a / b) : 'n/a');
const row = (...cells) => console.log(`| ${cells.join(' | ')} |`);
console.log('| figure | value | goal | met | measured |');
console.log('|---|---|---|---|---|');
row('Bytes on the wire before the first lobby frame, first visit', `${f(wire / 1e6)} MB`, '<= 1.00 MB',
    wire <= 1e6 ? 'yes' : 'no',
    `${ratio(wire, leastBytes)} x floor: the same files brotli-compressed, ${f(leastBytes / 1e6)} MB (through the throttling proxy)`);
row('First lobby frame on a phone-like link', `${f(median(game) / 1000, 1)} s`, '<= 6.0 s',
    median(game) <= 6000 ? 'yes' : 'no',
    `${ratio(median(game), median(floor))} x floor: the same files downloaded alone on the same link, ${f(median(floor) / 1000, 1)} s (1.6 Mbit/s, 150 ms round trips, CPU 4x slower; median of 3)`);
row('Lighthouse mobile performance', f(lhGame.score), '>= 0.90', lhGame.score >= 0.9 ? 'yes' : 'no',
    `${ratio(lhGame.score, lhFloor.score)} x floor: the minimal SDL2 page, ${f(lhFloor.score)} (Lighthouse 12.2.3)`);
row('Lighthouse total blocking time', `${f(lhGame.tbt, 0)} ms`, '<= 300 ms', lhGame.tbt <= 300 ? 'yes' : 'no',
    `${ratio(lhGame.tbt, lhFloor.tbt)} x floor: the minimal SDL2 page, ${f(lhFloor.tbt, 0)} ms; time to interactive ${f(lhGame.tti / 1000, 1)} s`);
