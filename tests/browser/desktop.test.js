// The desktop build from its first frame on, in the product page and in the window.

import assert from 'node:assert/strict';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { test } from 'node:test';
import {
    AUTOPLAY, ROOT, loseAndRestoreContext, newPage, saveScreen, startOtherSite, toneFile, until,
} from './support.js';
import { blue, copySite, orange, red, untilFace, visitPage, watchSongs, yellow } from './visit.js';
import { visitWindow } from './window.js';

const SIZE = { width: 800, height: 500 };
const LIFESTYLES = [
    { id: 'arvello', tint: red, song: 'AR-Amber Mile.mp3', button: [39, 92] },
    { id: 'tessmar', tint: blue, song: 'TS-Night Ferry.mp3', button: [88, 92] },
    { id: 'kindro', tint: yellow, song: 'KD-Paper Crown.mp3', button: [137, 92] },
    { id: 'voskel', tint: orange, song: 'VK-Fault Line.mp3', button: [186, 92] },
];
const [ARVELLO, TESSMAR, KINDRO, VOSKEL] = LIFESTYLES;
const [SHORT_SONG, SHORT_SECONDS, SONG_AFTER] = ['AR-Rooftop Weather.mp3', 2, 'AR-Open Windows.mp3'];

const [FIRST_SONG, SECOND_SONG] = [[660, 251], [660, 289]];
const LAST_SONG_TITLE = { x: 636, y: 314, width: 80, height: 10 };
const FULL_SCREEN = [100, 137];
const SEE_MORE = [100, 460];
const SEE_MORE_TEXT = { x: 56, y: 455, width: 100, height: 10 };

const untilSong = (visit, song) => until(song ?? 'silence', async () => (await visit.song()) === song);
const untilText = (visit, clip) => until('a text', async () => Math.min(...(await visit.colour(clip))) > 35);

async function untilShown(visit, { song, tint }) {
    await untilSong(visit, song);
    await untilFace(visit, SIZE, tint);
}

/** A button ignores clicks while it comes in, so one that has had no effect for a long time is made again. */
async function clickUntil(visit, point, what, probe, { patience = 10_000 } = {}) {
    let clicked = -Infinity;
    await until(what, async () => {
        if (await probe()) return true;
        if (Date.now() - clicked < patience) return false;
        await visit.click(...point);
        clicked = Date.now();
    });
}

function clickForSong(visit, point, song, options) {
    return clickUntil(visit, point, song ?? 'silence', async () => (await visit.song()) === song, options);
}

/** The steps that the page and the window share. They end on Arvello. */
async function journey(visit) {
    // The intro leads to a lit face and its song.
    await visit.start();
    await untilShown(visit, ARVELLO);

    // Songs pause, go on, change, and follow one another.
    await untilText(visit, LAST_SONG_TITLE);
    await clickForSong(visit, FIRST_SONG, null);
    await clickForSong(visit, FIRST_SONG, ARVELLO.song);
    const hasMovedOn = async () => [SHORT_SONG, SONG_AFTER].includes(await visit.song());
    await clickUntil(visit, SECOND_SONG, 'another song', hasMovedOn);
    await untilSong(visit, SONG_AFTER);

    // Each lifestyle brings its face and its song.
    for (const lifestyle of [KINDRO, TESSMAR, VOSKEL, ARVELLO]) {
        // Picking the same lifestyle again does no harm.
        await clickForSong(visit, lifestyle.button, lifestyle.song, { patience: 500 });
        await untilShown(visit, lifestyle);
    }

    // Esc leaves full screen.
    await clickUntil(visit, FULL_SCREEN, 'full screen', visit.isFullScreen);
    await visit.press('Escape');
    await until('the end of full screen', async () => !(await visit.isFullScreen()));
}

test('window: the intro, the songs, the lifestyles and full screen', async (t) => {
    await journey(await visitWindow(t, copySite(t), SIZE, { songSeconds: { [SHORT_SONG]: SHORT_SECONDS } }));
});

test('page: the same, and then the bridge and a lost context', async (t) => {
    const site = copySite(t);
    writeFileSync(join(site, 'assets/music', SHORT_SONG), toneFile(440, SHORT_SECONDS));
    const visit = await visitPage(t, site, SIZE);
    const { page } = visit;
    await journey(visit);
    await untilText(visit, SEE_MORE_TEXT);

    // The page switches, disables and enables it.
    await page.evaluate(() => visualiser.switchVisualizer(2));
    await untilShown(visit, TESSMAR);
    await page.evaluate(() => visualiser.disableVisualizer());
    await untilSong(visit, null);
    await page.evaluate(() => visualiser.enableVisualizer());
    await untilSong(visit, TESSMAR.song);

    // "See more" scrolls to the line, which stops the music until a link leads back.
    await clickUntil(visit, SEE_MORE, 'scrolling', () => page.evaluate(() => scrollY > 0));
    await page.waitForFunction((id) => {
        const top = document.getElementById(id).getBoundingClientRect().top;
        return document.activeElement.id === id && top > 0 && top <= bar.offsetHeight;
    }, TESSMAR.id);
    await page.waitForFunction((id) => document.querySelector(`#${id} img`).naturalWidth > 0, TESSMAR.id);
    await untilSong(visit, null);

    await page.getByRole('link', { name: 'See Kindro play' }).click();
    await page.waitForFunction(() => scrollY === 0);
    await untilShown(visit, KINDRO);

    // The picture comes back after a lost context.
    await loseAndRestoreContext(page);
    await untilShown(visit, KINDRO);
    await untilText(visit, SEE_MORE_TEXT);
});

test('page: where sound is blocked it asks for one click, which starts the song', async (t) => {
    const visit = await visitPage(t, join(ROOT, 'build/site'), SIZE, { args: [] });
    const { page } = visit;
    // Until the click the test runs nothing in the page, for that would count as a gesture.
    await page.addInitScript(() => {
        const report = ([{ target }]) => target.id === 'sound' && console.info(target.hidden ? 'free' : 'blocked');
        new MutationObserver(report).observe(document, { subtree: true, attributeFilter: ['hidden'] });
    });
    const said = (text) => page.waitForEvent('console', (message) => message.text() === text);
    await Promise.all([said('blocked'), page.goto(visit.url)]);
    // Long enough for the screen and its first song to come in, for nothing in the page may be asked before the click.
    await page.waitForTimeout(12000);
    await saveScreen(page, 'desktop-page-sound-blocked');

    // The song is fetched only once it may sound.
    const song = page.waitForRequest('**/assets/music/*');
    await Promise.all([said('free'), song, visit.click(SIZE.width / 2, SIZE.height - 65)]);
    await untilShown(visit, ARVELLO);
    assert.ok(await page.getByRole('button', { name: 'Click for sound' }).isHidden());
});

test('page: where the songs may not be read, one that cannot be decoded fails, and the next is heard', async (t) => {
    // The first song turns, three seconds in, into one of another sample rate, which the browser refuses to decode.
    const damage = readFileSync('/usr/share/games/asc/music/machine_wars.mp3').subarray(0, 30_000);
    const types = { '.js': 'text/javascript', '.wasm': 'application/wasm' };
    // The site lets other sites read all but its songs.
    const site = await startOtherSite(t, (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://site').pathname);
        const where = join(ROOT, 'build/site', path);
        if (!existsSync(where)) return response.writeHead(404).end();
        const file = readFileSync(where);
        if (!path.startsWith('/assets/music/')) response.setHeader('Access-Control-Allow-Origin', '*');
        response.setHeader('Content-Type', types[extname(path)] ?? 'application/octet-stream');
        response.end(path.endsWith(ARVELLO.song) ? Buffer.concat([damage, file]) : file);
    });
    const html = `<link rel="icon" href="data:,"><body style="margin: 0"><div id="stage" style="height: 100vh"></div>
        <script src="${site}glimmora.js"></script><script>Glimmora.mount(stage);</script>`;
    const host = await startOtherSite(t, (_, response) => response.setHeader('Content-Type', 'text/html').end(html));
    const page = await newPage(t, { args: [AUTOPLAY], viewport: SIZE, deviceScaleFactor: 0.5 });
    const said = [];
    page.on('console', (message) => said.push(message.text()));
    await page.addInitScript(watchSongs);
    await page.goto(host);

    // The list goes on to its second song.
    await untilSong({ song: () => page.evaluate(() => window.soundingSong()) }, SHORT_SONG);
    assert.equal(await page.evaluate(() => window.soundingElement().muted), false);
    assert.deepEqual(said.filter((line) => line.includes('cannot put out sound')), []);
    const failures = page.errors.splice(0).filter((line) => !/CORS|ERR_FAILED/.test(line));
    const failed = `Could not load the sound assets/music/${ARVELLO.song}: `;
    assert.deepEqual(failures, [`${failed}it is missing, or the browser cannot decode it`]);
});

test('page: a song that fails while it is paused keeps the music stopped until it is resumed', async (t) => {
    const visit = await visitPage(t, join(ROOT, 'build/site'), SIZE);
    const { page } = visit;
    const asked = [];
    page.on('request', (request) => {
        const [folder, name] = request.url().split('/').slice(-2);
        if (folder === 'music') asked.push(decodeURIComponent(name));
    });
    let answer;
    const paused = new Promise((resolve) => (answer = resolve));
    await page.route(`**/assets/music/${encodeURIComponent(ARVELLO.song)}`, async (route) => {
        await paused;
        await route.fulfill({ status: 503 });
    });
    await visit.start();

    // The first song is still waiting for its file when its entry is clicked.
    await untilText(visit, LAST_SONG_TITLE);
    await visit.click(...FIRST_SONG);
    answer();
    await until('the failure', () => page.errors.some((line) => line.includes(ARVELLO.song)));
    await page.waitForTimeout(5000);
    // The program may ask for a file more than once: for its tags, and for its sound.
    assert.deepEqual([...new Set(asked)], [ARVELLO.song]);
    assert.equal(await visit.song(), null);

    // Going on from the pause starts the next song.
    await visit.click(...FIRST_SONG);
    await untilSong(visit, SHORT_SONG);
    assert.deepEqual([...new Set(asked)], [ARVELLO.song, SHORT_SONG]);
    const failures = page.errors.splice(0);
    assert.ok(failures.every((line) => line.includes(ARVELLO.song) || line.includes('503')), failures.join('\n'));
});
