// The desktop build in Debian's Firefox, driven over WebDriver BiDi: with a sound output that nobody hears, and
// without any.

import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import puppeteer from 'puppeteer-core';
import { PLACES, PORTRAIT, alignEyes, clickWhenReady, untilOwnFace } from './desktop.js';
import {
    atEnd, pixelStatistics, saveScreen, startDisplay, startServer, startSoundServer, temporaryFolder, until,
} from './support.js';
import { blue, red, untilFace, watchSongs, yellow } from './visit.js';

const SIZE = { width: 1280, height: 720 };
/** Room for the window's own bars round the page. */
const SCREEN = { width: 1600, height: 1000 };
const PATIENCE = 120_000;
const PREFERENCES = {
    // Firefox's own list would refuse the software renderer, and with it WebGL 2.
    'gfx.blocklist.all': -1,
    'media.autoplay.default': 0,
};
const TESSMAR_BUTTON = [88, 92];
const UNHEARD = 'This browser cannot put out sound, so the songs play unheard.';

/**
 * The site's desktop page in a Firefox of its own, on an X server of its own, with `env` added to its environment.
 * `page.lines` collects the console's other lines, and the test fails if anything lands in `page.errors`.
 */
async function openFirefox(t, env) {
    const { url } = await startServer(t);
    const display = await startDisplay(t, SCREEN);
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
        // Headless, it offers no WebGL 2.
        headless: false,
        extraPrefsFirefox: PREFERENCES,
        defaultViewport: SIZE,
        env: { ...process.env, DISPLAY: display, ...env },
    });
    atEnd(t, () => browser.close());
    const page = await browser.newPage();
    page.setDefaultTimeout(PATIENCE);
    Object.assign(page, { errors: [], lines: [], songs: [] });
    page.on('pageerror', (error) => page.errors.push(error.message));
    page.on('console', (message) => (message.type() === 'error' ? page.errors : page.lines).push(message.text()));
    page.on('request', (request) => request.url().includes('/assets/music/') && page.songs.push(request.url()));
    atEnd(t, () => assert.deepEqual(page.errors, []));
    await page.evaluateOnNewDocument(watchSongs);
    await page.goto(url);
    await page.waitForFunction(() => window.visualiser);
    return page;
}

const colour = (page) => ({ colour: async (clip) => (await pixelStatistics(page, clip)).mean });

async function untilShown(page, tint, song) {
    await untilFace(colour(page), SIZE, tint);
    await until(song, async () => (await page.evaluate(() => window.soundingSong())) === song);
}

test('firefox: the intro, a song, the lifestyles and a face from a photo', async (t) => {
    const page = await openFirefox(t, await startSoundServer(t));
    await untilShown(page, red, 'AR-Amber Mile.mp3');
    await saveScreen(page, 'desktop-firefox');

    // A button ignores clicks while it comes in.
    await until('a click on a lifestyle', async () => {
        await page.mouse.click(...TESSMAR_BUTTON);
        await sleep(1000);
        return (await page.evaluate(() => window.soundingSong())) !== 'AR-Amber Mile.mp3';
    });
    await untilShown(page, blue, 'TS-Night Ferry.mp3');
    await page.evaluate(() => visualiser.switchVisualizer(3));
    await untilShown(page, yellow, 'KD-Paper Crown.mp3');

    // The driver keeps the file dialog closed and sends its cancel at once, before the files.
    await page.evaluate(() => {
        const early = (event) => event.target.type === 'file' && event.stopImmediatePropagation();
        window.addEventListener('cancel', early, { capture: true, once: true });
    });
    const [chooser] = await Promise.all([page.waitForFileChooser(), clickWhenReady(page, PLACES.upload)]);
    await chooser.accept([PORTRAIT.path]);
    await alignEyes(page, PORTRAIT);
    await untilOwnFace(page);
    await saveScreen(page, 'desktop-firefox-own-face');
    assert.deepEqual(page.lines.filter((line) => line.includes(UNHEARD)), []);
});

test('firefox: without a sound server the song plays on unheard, and the face moves to a made-up pulse', async (t) => {
    const page = await openFirefox(t, { PULSE_SERVER: `unix:${join(temporaryFolder(t), 'nothing')}` });
    const face = { x: SIZE.width / 2 - 72, y: SIZE.height * 0.4, width: 144, height: 144 };
    // Where the sound prompt would be: the browser lets sound out at a click.
    await page.mouse.click(SIZE.width / 2, SIZE.height - 65);
    await untilFace(colour(page), SIZE, red);
    await until('the song, muted', () => page.evaluate(() => window.soundingElement()?.muted));
    const asked = page.songs.length;
    const look = async () => ({
        played: await page.evaluate(() => window.soundingElement()?.currentTime ?? 0),
        face: await pixelStatistics(page, face),
    });
    for (let second = 1, before = await look(); second <= 5; ++second) {
        await sleep(1000);
        const now = await look();
        assert.ok(now.face.lit > 0.05, `the face is dark after ${second} s`);
        assert.notDeepEqual(now.face.mean, before.face.mean, `the face stood still after ${second} s`);
        assert.ok(now.played - before.played > 0.5, `the song stood still after ${second} s`);
        before = now;
    }
    await saveScreen(page, 'desktop-firefox-unheard');
    assert.equal(page.songs.length, asked, 'the song was asked for again');
    assert.deepEqual([...new Set(page.songs.map((song) => song.split('/').at(-1)))], ['AR-Amber%20Mile.mp3']);
    assert.deepEqual(page.lines.filter((line) => line.includes('sound')), [UNHEARD]);
});
