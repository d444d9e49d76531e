// A link cannot change a player's game: the players' page opened with the benchmark's old
// address hooks ("?level=7", "?software") shows and keeps the saved level as it was, also
// after the page saves and is opened again.
//   node tests/web/save-link-test.mjs URL
import puppeteer from 'puppeteer-core';

const url = process.argv[2];
const chromium = process.env.BRIMBLE_CHROMIUM || '/usr/bin/chromium';
function fail(message) {
    console.error('save link test: FAIL: ' + message);
    process.exit(1);
}
const step = (message) => console.log('save link test: ' + message);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({executablePath: chromium, headless: true, args});
const timer = setTimeout(() => fail('timed out'), 120000);
const context = await browser.createBrowserContext();  // a fresh profile: a new player
const page = await context.newPage();
await page.setViewport({width: 960, height: 540});

async function lobbyLevel() {
    const end = Date.now() + 60000;
    for (;;) {
        const text = await page.evaluate(() => {
            if (!window.Module || !Module.calledRun) return '';
            return Module.ccall('brimble_label_text', 'string', ['string'], ['LobbyLevelText']);
        }).catch(() => '');
        if (text) return text;
        if (Date.now() > end) fail('the lobby never showed its level');
        await sleep(100);
    }
}
// Another tab in front hides the page, and a hidden page saves to IndexedDB.
async function hideAndSave() {
    const saves = await page.evaluate(() => Module.brimbleStorage.saves);
    const other = await context.newPage();
    await other.bringToFront();
    for (let i = 0; i < 50; ++i) {
        if (await page.evaluate((n) => Module.brimbleStorage.saves > n, saves)) break;
        await sleep(100);
    }
    await other.close();
    await page.bringToFront();
}

await page.goto(url, {waitUntil: 'load'});
const saved = await lobbyLevel();
await hideAndSave();
step(`a new player's lobby: "${saved}"`);

await page.goto(new URL('?level=7&software', url).href, {waitUntil: 'load'});
const linked = await lobbyLevel();
if (linked !== saved) fail(`opened with ?level=7 the lobby shows "${linked}", not "${saved}"`);
await hideAndSave();

await page.goto(url, {waitUntil: 'load'});
const after = await lobbyLevel();
if (after !== saved) fail(`after a visit with ?level=7 the saved game shows "${after}", not "${saved}"`);
step(`opened with ?level=7 and again without: "${after}" both times`);

clearTimeout(timer);
await browser.close();
