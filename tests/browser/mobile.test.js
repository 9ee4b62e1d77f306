// The mobile build as a whole: on a phone's touch screen, and in its window.

import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { PORTRAIT } from './desktop.js';
import { RECOGNISED, likeness } from './likeness.js';
import {
    PHONE, ROOT, newPage, openPage, pinch, pixelStatistics, saveScreen, startProcess, startServer, temporaryFolder, until,
} from './support.js';
import { blue, copySite, red, watchSongs } from './visit.js';
import { visitWindow } from './window.js';

const SONG = 'AR-Amber Mile.mp3';
/** Half the stage's 640 × 1280 units, in which everything below is measured. */
const SCREEN = { width: 320, height: 640 };
const PIXELS_PER_UNIT = 0.5;

const PLACES = {
    myMusic: [176, 680],
    firstTrack: [320, 155],
    arvello: [150, 368],
    uploadPhoto: [200, 872],
    go: [520, 1227],
    corner: [59, 58],
    settings: [188, 58],
    share: [59, 1221],
    post: [320, 1030],
    save: [320, 1124],
    redOnPalette: [33, 899],
    blueOnPalette: [291, 899],
};

const bright = (colour) => Math.min(...colour) > 150;
/** What tells each screen from the others: a box of the stage, and its colour. */
const SIGNS = {
    splash: { box: [230, 360, 40, 30], is: blue },
    chooser: { box: [72, 675, 8, 8], is: ([r, g, b]) => r < 130 && g > 170 && b > 170 },
    menu: { box: [70, 350, 240, 40], is: ([r, g, b]) => r > 30 && r > 3 * Math.max(g, b) },
    redFace: { box: [260, 560, 120, 160], is: red },
    blueFace: { box: [260, 560, 120, 160], is: blue },
    sliders: { box: [60, 1020, 100, 4], is: bright },
    photo: { box: [520, 380, 40, 40], is: ([r, , b]) => b > 170 && b > 1.5 * r },
    choices: { box: [170, 1016, 360, 30], is: (colour) => Math.min(...colour) > 55 },
};

/** The steps that need no more than a tap and a look, over a visit of visit.js. */
function phoneOf(visit) {
    const pixels = (units) => units.map((value) => value * PIXELS_PER_UNIT);
    const shows = async (screen) => {
        const [x, y, width, height] = pixels(SIGNS[screen].box);
        const colour = await visit.colour({ x, y, width, height });
        return Math.max(...colour) > 30 && SIGNS[screen].is(colour);
    };
    const tap = (place) => visit.click(...pixels(place));
    /** The first tap may only bring the overlay back. The pause outlasts a button's delay, which a new tap restarts. */
    const tapUntil = (name, probe) =>
        until(`a tap on ${name} to act`, async () => (await probe()) || (await tap(PLACES[name]), await sleep(2500), probe()));
    return { pixels, shows, tap, tapUntil, untilShown: (screen) => until(screen, () => shows(screen)) };
}

async function fromTheSplashToALitFace(visit) {
    const { shows, tap, tapUntil, untilShown } = phoneOf(visit);
    await untilShown('splash');
    await untilShown('chooser');
    await tap(PLACES.myMusic);
    await until('the track list', async () => !(await shows('chooser')));
    await tapUntil('firstTrack', visit.song);
    await untilShown('menu');
    await tapUntil('arvello', async () => !(await shows('menu')));
    await untilShown('redFace');
}

async function dragFinger(page, from, to) {
    const session = await page.context().newCDPSession(page);
    const touch = (type, ...places) =>
        session.send('Input.dispatchTouchEvent', { type, touchPoints: places.map(([x, y]) => ({ x, y })) });
    await touch('touchStart', from);
    await touch('touchMove', to);
    await touch('touchEnd');
}

/** Where a point of the portrait lies on the capture screen, whose frame is as wide as the stage. */
function onPortrait([x, y]) {
    const scale = (640 / 316) * (420 / PORTRAIT.height);
    return [320 + (x - PORTRAIT.width / 2) * scale, 615 + (y - PORTRAIT.height / 2) * scale];
}

test('on a phone, from the splash to a posted face', async (t) => {
    const standIn = startProcess(t, '/usr/bin/python3', ['-B', 'tests/standins/social.py', '--port', '0']);
    const [{ url }, social] = await Promise.all([startServer(t), standIn.then(JSON.parse)]);
    // No leave to play by itself: the taps must be enough for the sound and for both pickers.
    const page = await newPage(t, { ...PHONE, viewport: SCREEN });
    await page.addInitScript(watchSongs);
    page.on('request', (request) => /127\.0\.0\.1/.test(request.url()) || page.errors.push(`Asked for ${request.url()}`));
    const files = [join(ROOT, 'build/site/assets/music', SONG), PORTRAIT.path];
    page.on('filechooser', (chooser) => chooser.setFiles(files.shift()));

    const visit = {
        click: (x, y) => page.touchscreen.tap(x, y),
        colour: async (clip) => (await pixelStatistics(page, clip)).mean,
        song: () => page.evaluate(() => window.soundingSong()),
    };
    const { pixels, shows, tap, tapUntil, untilShown } = phoneOf(visit);

    await openPage(page, `${url}mobile.html`, social);
    await fromTheSplashToALitFace(visit);

    // The colour slider turns the face blue.
    await tapUntil('settings', () => shows('sliders'));
    await until('a blue face', async () => {
        await dragFinger(page, pixels(PLACES.redOnPalette), pixels(PLACES.blueOnPalette));
        return shows('blueFace');
    });
    await tapUntil('corner', async () => !(await shows('sliders')));

    // A photo becomes the face, which is still there when the phone is turned.
    await tapUntil('corner', () => shows('menu'));
    await tapUntil('uploadPhoto', () => files.length === 0);
    await untilShown('photo');
    for (const eye of PORTRAIT.eyes) await tap(onPortrait(eye));
    await tap(PLACES.go);
    await until('the music again', visit.song);

    await page.setViewportSize({ width: SCREEN.height, height: SCREEN.width });
    await dragFinger(page, [320, 100], [320, 160]);
    await until('her face', async () => (await likeness(page, PORTRAIT)) > RECOGNISED);
    await saveScreen(page, 'mobile-page-landscape');
    await page.setViewportSize(SCREEN);

    // A pinch zooms the scene, and not the page.
    const lit = async () => (await pixelStatistics(page)).lit;
    await pinch(page, { x: 160, y: 320 }, 200, 50);
    await sleep(1000);
    const far = await lit();
    await pinch(page, { x: 160, y: 320 }, 50, 200);
    await until('a larger face', async () => (await lit()) > 1.7 * far);
    assert.equal(await page.evaluate(() => visualViewport.scale), 1);

    // A snapshot is saved.
    await tapUntil('share', () => shows('choices'));
    const [download] = await Promise.all([page.waitForEvent('download'), tap(PLACES.save)]);
    assert.equal(download.suggestedFilename(), 'Tarvex Glimmora ARVELLO.jpg');
    assert.equal(readFileSync(await download.path()).toString('hex', 0, 3), 'ffd8ff');

    // A snapshot is posted once, after the login.
    await tapUntil('share', () => shows('choices'));
    await tap(PLACES.post);
    await page.frameLocator('iframe').getByText('Allow').tap();
    const photos = async () => (await (await fetch(`${social.socialApi}/control`)).json()).photos;
    await until('the post', async () => (await photos()).length);
    await tapUntil('share', () => shows('choices'));
    assert.deepEqual(await photos(), [{ message: 'TARVEX® glimmora Yourself', fileName: 'tarvex' }]);
});

test('in its window, it plays a picked song under a lit face', async (t) => {
    const site = copySite(t);
    // The file dialog is a program of its own, and this one picks the song at once.
    const tools = temporaryFolder(t);
    writeFileSync(join(tools, 'zenity'), `#!/bin/sh\necho '${join(site, 'assets/music', SONG)}'\n`, { mode: 0o755 });

    const visit = await visitWindow(t, site, SCREEN, { build: 'glimmora-mobile', tools });
    await visit.start();
    await fromTheSplashToALitFace(visit);
    await until('the song', async () => (await visit.song()) === SONG);
});
