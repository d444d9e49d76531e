// What the browser tests share: the browser, and reading the game's screen as a player sees it.
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import path from 'node:path';

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The test's name as it prints it: "page test" for page-test.mjs.
const testName = path.basename(process.argv[1] || 'browser-test.mjs', '.mjs').replace(/-test$/, ' test');

export function fail(message) {
    console.error(testName + ': FAIL: ' + message);
    process.exit(1);
}

// The browser, with `extraArgs` for chromium beside the ones every test takes.
export async function launch(extraArgs = []) {
    const chromium = process.env.BRIMBLE_CHROMIUM || '/usr/bin/chromium';
    const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...extraArgs];
    // Chromium's sandbox refuses to run as root; anyone else keeps it.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    try {
        return await puppeteer.launch({executablePath: chromium, headless: true, args});
    } catch (e) {
        fail(`the browser (${chromium}) could not start: ${e.message.split('\n')[0]}`);
    }
    return null;
}

export const phoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 ' +
                          '(KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36';

// The game seen in one page or frame; `shots` is a folder for screenshots of failures, and
// `errors` the page's errors so far, told with a wait in vain.
export function game(on, shots = '', errors = []) {
    // Where a control is, in the page's CSS pixels (its middle and size); null when not shown.
    const control = (name) => on.evaluate((name) => {
        if (!window.Module || !Module.calledRun || !Module._brimble_control_rect) return null;
        const out = Module._malloc(16);
        const shown = Module.ccall('brimble_control_rect', 'number', ['string', 'number'], [name, out]);
        const r = Array.from(Module.HEAPF32.subarray(out >> 2, (out >> 2) + 4));
        Module._free(out);
        if (!shown) return null;
        const scale = Module.canvas.width / Module.canvas.clientWidth;
        return {x: (r[0] + r[2] / 2) / scale, y: (r[1] + r[3] / 2) / scale, width: r[2] / scale,
                height: r[3] / scale};
    }, name);
    const label = (name) => on.evaluate(
        (name) => Module.ccall('brimble_label_text', 'string', ['string'], [name]), name);
    async function waitFor(what, test, ms = 30000) {
        const end = Date.now() + ms;
        for (;;) {
            const value = await test().catch(() => null);
            if (value) return value;
            if (Date.now() > end) {
                if (shots && on.screenshot) {
                    fs.mkdirSync(shots, {recursive: true});
                    await on.screenshot({path: path.join(shots, 'failed-' + what.replace(/\W+/g, '-') + '.png')});
                }
                fail('waited in vain for ' + what +
                     (errors.length ? ' (page errors: ' + errors.join('; ') + ')' : ''));
            }
            await sleep(100);
        }
    }
    // Where a control is once its middle has stopped moving (a screen dropping in), so that a
    // tap lands where the control will be when the page reads it.
    const atRest = (name) => waitFor(name + ' at rest', async () => {
        const before = await control(name);
        if (!before) return null;
        await sleep(50);
        const after = await control(name);
        const still = after && Math.abs(after.x - before.x) < 0.5 && Math.abs(after.y - before.y) < 0.5;
        return still ? after : null;
    });
    const outbox = () => on.evaluate(() => {
        try {
            return Module.FS.readFile('/save/analytics/metrics.jsonl', {encoding: 'utf8'});
        } catch (e) {
            return '';
        }
    }).then((text) => text.split('\n').filter(Boolean).map((l) => JSON.parse(l)));
    const events = async (name) => (await outbox()).filter((l) => l.type === 'event' && l.name === name);
    const lobby = () => waitFor('the lobby', () => control('LobbyStartButton'), 60000);
    const sound = () => on.evaluate(() => Module.SDL2 && Module.SDL2.audioContext &&
                                          Module.SDL2.audioContext.state);
    return {control, atRest, label, waitFor, outbox, events, lobby, sound};
}
