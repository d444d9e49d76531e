// A link cannot change a player's game: the players' page opened with the benchmark's old
// address hooks ("?level=7", "?software") shows and keeps the saved level as it was, also
// after the page saves and is opened again.
//   node tests/web/save-link-test.mjs URL
import {fail, game, launch, sleep} from './browser.mjs';

const url = process.argv[2];
const step = (message) => console.log('save link test: ' + message);

const browser = await launch();
const timer = setTimeout(() => fail('timed out'), 120000);
const context = await browser.createBrowserContext();  // a fresh profile: a new player
const page = await context.newPage();
await page.setViewport({width: 960, height: 540});

const {label, waitFor} = game(page);
const lobbyLevel = () => waitFor('the lobby\'s level', () => label('LobbyLevelText'), 60000);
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
