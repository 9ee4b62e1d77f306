// The phone's music player against the streaming stand-in, which checks every signature.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PHONE, newPage, openPage, pixelStatistics, saveScreen, startProcess, startServer, until } from './support.js';

/** CSS pixels to one unit of the stage, which is 640 × 1280 here. */
const UNIT = PHONE.viewport.width / 640;
const STREAMING = [464, 679];
const LIFESTYLE = [180, 455];
const SONG_BUTTON = [580, 1220];
const CLEAR = [580, 138];
const PREVIOUS = [210, 1227];
const NEXT = [430, 1227];
const RESULTS_TOP = 198;
const POPULAR_TOP = 268;
const ROW = 112;

/** Runs in the page. The program's media elements are in no document, so they are noted as they start. */
function watchStreams() {
    const elements = new Set();
    const { play } = HTMLMediaElement.prototype;
    HTMLMediaElement.prototype.play = function () {
        elements.add(this);
        return play.call(this);
    };
    window.isSounding = (url) => [...elements].some((each) => each.src === url && !each.paused && each.currentTime > 0);
}

test('the streaming service is listed, searched and played through', async (t) => {
    const options = JSON.parse(await startProcess(t, '/usr/bin/python3', ['-B', 'tests/standins/streaming.py']));
    const report = async () => (await fetch(`${options.streamingApi}control`)).json();
    const page = await newPage(t, PHONE);
    await page.addInitScript(watchStreams);
    await openPage(page, `${(await startServer(t)).url}mobile.html`, options);

    const tap = ([x, y]) => page.touchscreen.tap(x * UNIT, y * UNIT);
    const look = (x, y, side) => pixelStatistics(page, { x: x * UNIT, y: y * UNIT, width: side * UNIT, height: side * UNIT });
    const hasCover = async (top) => (await look(32, top + 24, 64)).lit > 0.2;
    const isMarked = async (top) => (await look(4, top + 40, 20)).mean[2] > 150;
    const field = page.getByLabel('SEARCH');
    const agree = page.getByRole('button', { name: 'OK' });

    await until('the chooser', async () => (await look(STREAMING[0] + 96, STREAMING[1], 8)).mean[0] > 240);
    await tap(STREAMING);
    await agree.tap();
    await field.waitFor();
    await until('the popular list', () => hasCover(POPULAR_TOP + 6 * ROW));

    await field.tap();
    await page.keyboard.insertText('lumen');
    await until('the results', async () => !(await hasCover(POPULAR_TOP + 6 * ROW)) && hasCover(RESULTS_TOP));
    await saveScreen(page, 'mobile-page-search');

    const untilPlaying = async (top, response) => {
        const url = (await response).url();
        await page.waitForFunction((url) => window.isSounding(url), url);
        if (top) await until('the marked row', () => isMarked(top));
    };
    const nextStream = () => page.waitForResponse(/\/stream\?/);

    await tap(CLEAR);
    await until('the popular list again', () => hasCover(POPULAR_TOP + 6 * ROW));
    assert.equal(await field.inputValue(), 'SEARCH');
    let stream = nextStream();
    await tap([300, POPULAR_TOP + ROW / 2]);
    await untilPlaying(null, stream);
    assert.ok(await field.isHidden());

    await until('the menu', async () => !(await isMarked(POPULAR_TOP)));
    await tap(LIFESTYLE);
    await until('the player again', async () => (await field.isVisible()) || void (await tap(SONG_BUTTON)));
    for (const [button, row] of [[NEXT, 1], [PREVIOUS, 0]]) {
        stream = nextStream();
        await tap(button);
        await untilPlaying(POPULAR_TOP + row * ROW, stream);
    }
    await saveScreen(page, 'mobile-page-popular');

    assert.deepEqual(await report(), {
        refused: [],
        searches: ['LUMEN'],
        streamed: ['Amber Mile', 'Night Ferry', 'Amber Mile'],
    });
});
