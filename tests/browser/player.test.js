// The phone's music player against the streaming stand-in, which checks every signature.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PHONE, newPage, openPage, pixelStatistics, saveScreen, startProcess, startServer, until } from './support.js';

/** CSS pixels to one unit of the stage, which is 640 × 1280 here. */
const UNIT = PHONE.viewport.width / 640;
const STREAMING = [464, 679];
const FIRST_LIFESTYLE = [180, 350];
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
    window.isSounding = (part) =>
        [...elements].some(({ src, paused, currentTime }) => src.includes(part) && !paused && currentTime > 0);
}

test('the streaming service is listed, searched and played through', async (t) => {
    const options = JSON.parse(await startProcess(t, '/usr/bin/python3', ['-B', 'tests/standins/streaming.py']));
    const report = async () => (await fetch(`${options.streamingApi}control`)).json();
    const page = await newPage(t, PHONE);
    await page.addInitScript(watchStreams);
    await openPage(page, `${(await startServer(t)).url}mobile.html`, options);

    const tap = ([x, y]) => page.touchscreen.tap(x * UNIT, y * UNIT);
    const look = (...square) => {
        const [x, y, side] = square.map((length) => length * UNIT);
        return pixelStatistics(page, { x, y, width: side, height: side });
    };
    const hasCover = async (top) => (await look(32, top + 24, 64)).lit > 0.2;
    const isMarked = async (top) => (await look(4, top + 40, 20)).mean[2] > 150;
    const tapToPlay = async (place, track) => {
        await tap(place);
        await page.waitForFunction((part) => window.isSounding(part), `/tracks/${track}/stream?`);
    };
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

    await tap(CLEAR);
    await until('the popular list again', () => hasCover(POPULAR_TOP + 6 * ROW));
    assert.equal(await field.inputValue(), 'SEARCH');
    await tapToPlay([300, POPULAR_TOP + ROW / 2], 0);
    assert.ok(await field.isHidden());

    await until('the menu', async () => {
        const [red, green] = (await look(...FIRST_LIFESTYLE, 40)).mean;
        return red > 20 && red > 3 * green;
    });
    await tap(FIRST_LIFESTYLE.map((side) => side + 20));
    await until('the player again', async () => (await field.isVisible()) || void (await tap(SONG_BUTTON)));
    for (const [button, row] of [[NEXT, 1], [PREVIOUS, 0]]) {
        await tapToPlay(button, row);
        await until('the marked row', () => isMarked(POPULAR_TOP + row * ROW));
    }
    await saveScreen(page, 'mobile-page-popular');

    assert.deepEqual(await report(), {
        refused: [],
        searches: ['LUMEN'],
        streamed: ['Amber Mile', 'Night Ferry', 'Amber Mile'],
    });
});
