// A real portrait on its way to a particle face, in the desktop build.

import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { PLACES, PORTRAIT, alignEyes, choosePhoto, clickWhenReady, hover, untilOwnFace } from './desktop.js';
import { RECOGNISED, likeness } from './likeness.js';
import { AUTOPLAY, newPage, openPage, pixelStatistics, saveScreen, startServer, temporaryFolder, until } from './support.js';

const FAKE_CAMERA = '--use-fake-device-for-media-stream';

/** Runs in the page: notes the camera's tracks and the program's memory. */
function watch() {
    window.tracks = [];
    const { getUserMedia } = MediaDevices.prototype;
    MediaDevices.prototype.getUserMedia = async function (wish) {
        const media = await getUserMedia.call(this, wish).catch((error) => {
            window.refusal = error.name;
            throw error;
        });
        window.tracks.push(...media.getTracks());
        return media;
    };
    for (const name of ['instantiate', 'instantiateStreaming']) {
        const instantiate = WebAssembly[name];
        WebAssembly[name] = async function (...args) {
            const made = await instantiate.apply(this, args);
            const exported = Object.values((made.instance ?? made).exports);
            window.memory ??= exported.find((value) => value instanceof WebAssembly.Memory);
            return made;
        };
    }
    const { grow } = WebAssembly.Memory.prototype;
    WebAssembly.Memory.prototype.grow = function (pages) {
        window.memory = this;
        return grow.call(this, pages);
    };
}

/** A blank page that draws a quarter of the pixels, and what starts the program in it. */
async function prepare(t, args = [], context = {}) {
    const { url } = await startServer(t);
    const page = await newPage(t, { args: [AUTOPLAY, ...args], deviceScaleFactor: 0.5, ...context });
    await page.addInitScript(watch);
    return { page, start: () => openPage(page, url) };
}

/** The portrait, scaled and placed in a JPEG of another size. */
async function recompose(page, { width, height, scale, left = 0, top = 0 }) {
    const draw = async ([file, width, height, scale, left, top]) => {
        const picture = await createImageBitmap(new Blob([Uint8Array.from(atob(file), (c) => c.charCodeAt(0))]));
        const canvas = Object.assign(document.createElement('canvas'), { width, height });
        const context = canvas.getContext('2d', { willReadFrequently: true });
        context.drawImage(picture, left, top, picture.width * scale, picture.height * scale);
        return canvas.toDataURL('image/jpeg').split(',')[1];
    };
    const jpeg = await page.evaluate(draw, [readFileSync(PORTRAIT.path, 'base64'), width, height, scale, left, top]);
    const eyes = PORTRAIT.eyes.map(([x, y]) => [left + x * scale, top + y * scale]);
    return { width, height, eyes, file: { name: 'me.jpg', mimeType: 'image/jpeg', buffer: Buffer.from(jpeg, 'base64') } };
}

/** The portrait, stored turned a quarter anticlockwise in a square JPEG, with the Exif orientation that turns it back. */
async function turnedPhoto(page, { side, scale }) {
    const draw = async ([file, side, scale]) => {
        const picture = await createImageBitmap(new Blob([Uint8Array.from(atob(file), (c) => c.charCodeAt(0))]));
        const canvas = Object.assign(document.createElement('canvas'), { width: side, height: side });
        const context = canvas.getContext('2d');
        context.translate(0, side);
        context.rotate(-Math.PI / 2);
        context.drawImage(picture, 0, 0, picture.width * scale, picture.height * scale);
        const jpeg = await new Promise((resolve) => canvas.toBlob(resolve, 'image/jpeg', 0.9));
        return new Uint8Array(await jpeg.arrayBuffer()).reduce((text, byte) => text + String.fromCharCode(byte), '');
    };
    const stored = Buffer.from(await page.evaluate(draw, [readFileSync(PORTRAIT.path, 'base64'), side, scale]), 'latin1');
    // An Exif segment whose one tag is the orientation 6: turn a quarter clockwise to show.
    const exif = Buffer.from('FFE10022457869660000' + '49492A00080000000100' + '120103000100000006000000' + '00000000', 'hex');
    const buffer = Buffer.concat([stored.subarray(0, 2), exif, stored.subarray(2)]);
    const eyes = PORTRAIT.eyes.map(([x, y]) => [x * scale, y * scale]);
    return { width: side, height: side, eyes, file: { name: 'phone.jpg', mimeType: 'image/jpeg', buffer } };
}

async function expectPortrait(t, page, name) {
    await untilOwnFace(page);
    await until('the portrait in particles', async () => {
        const score = await likeness(page, PORTRAIT);
        t.diagnostic(`likeness ${score.toFixed(2)}`);
        await saveScreen(page, name);
        return score > RECOGNISED;
    });
}

test('a photo becomes a recognisable, upright face', async (t) => {
    const { page, start } = await prepare(t, [FAKE_CAMERA]);
    await start();
    await hover(page, PLACES.upload);
    const stranger = await likeness(page, PORTRAIT);
    t.diagnostic(`the built-in face's likeness ${stranger.toFixed(2)}`);
    await saveScreen(page, 'page-face-stranger');
    assert.ok(stranger < RECOGNISED);

    await choosePhoto(page, PORTRAIT.path);
    await alignEyes(page, PORTRAIT);
    await expectPortrait(t, page, 'page-face-from-photo');
});

/** A page whose camera films the portrait, and what opens its live preview: from the capture menu, or from the start. */
async function prepareCamera(t) {
    const video = join(temporaryFolder(t), 'camera.mjpeg');
    const args = [FAKE_CAMERA, `--use-file-for-fake-video-capture=${video}`];
    const { page, start } = await prepare(t, args, { permissions: ['camera'] });
    const frame = await recompose(page, { width: 640, height: 480, scale: 1.2, top: -15 });
    writeFileSync(video, frame.file.buffer);
    const preview = async () => {
        await clickWhenReady(page, PLACES.webcam);
        // In the mirror, the blue wall is on the left.
        await until('the preview', async () => {
            const [red, , blue] = (await pixelStatistics(page, { x: 410, y: 480, width: 30, height: 40 })).mean;
            return blue > 150 && blue > red;
        });
    };
    const toPreview = async () => {
        await start();
        await preview();
    };
    return { page, frame, toPreview, preview };
}

test('a webcam shot does too, also after leaving the preview by BACK, and the camera is released', async (t) => {
    const { page, frame, toPreview, preview } = await prepareCamera(t);
    await toPreview();
    const states = () => page.evaluate(() => window.tracks.map((track) => track.readyState));
    assert.deepEqual(await states(), ['live']);

    // The webcam is still offered in the menu that comes back.
    await clickWhenReady(page, PLACES.back);
    await hover(page, PLACES.upload);
    await preview();
    assert.deepEqual(await states(), ['ended', 'live']);

    await page.mouse.click(640, 300);
    await alignEyes(page, frame);
    assert.deepEqual(await states(), ['ended', 'ended']);
    await expectPortrait(t, page, 'page-face-from-webcam');
});

test('a camera that never opens is given up, and leaves nothing open', async (t) => {
    const { page, toPreview } = await prepareCamera(t);
    await page.addInitScript(() => {
        // Once the test says so, requests stay unanswered, as from a device that hangs.
        window.stalled = 0;
        const { getUserMedia } = MediaDevices.prototype;
        MediaDevices.prototype.getUserMedia = function (wish) {
            if (window.stall) return new Promise(() => ++window.stalled);
            return getUserMedia.call(this, wish);
        };
    });
    await toPreview();
    await page.mouse.click(640, 300);

    // BACK from the eye dots looks for the camera again, which no longer answers.
    await page.evaluate(() => (window.stall = true));
    await clickWhenReady(page, PLACES.back);
    await page.waitForFunction(() => window.stalled > 0);
    await hover(page, PLACES.upload);
    await hover(page, PLACES.webcam, false);
    const left = await page.evaluate(() => [window.stalled, window.tracks.map((track) => track.readyState)]);
    assert.deepEqual(left, [1, ['ended']]);
});

test('after a refused camera, a photo of 24 megapixels gets through and leaves its memory free', async (t) => {
    const { page, start } = await prepare(t, [FAKE_CAMERA, '--deny-permission-prompts']);
    const photo = await recompose(page, { width: 4608, height: 5400, scale: 9 });
    await start();
    await clickWhenReady(page, PLACES.webcam);
    await page.waitForFunction(() => window.refusal === 'NotAllowedError');
    await hover(page, PLACES.upload);
    await hover(page, PLACES.webcam, false);

    // A page's memory never shrinks, and grows in steps. If each photo's is freed, three more need less than one did.
    const mebibytes = [];
    for (const button of [PLACES.upload, PLACES.back, PLACES.back, PLACES.back]) {
        await choosePhoto(page, photo.file, button);
        await hover(page, PLACES.back, false);
        await hover(page, PLACES.continue);
        mebibytes.push(await page.evaluate(() => window.memory.buffer.byteLength / 2 ** 20));
    }
    t.diagnostic(`memory in MiB: ${mebibytes.join(', ')}`);
    assert.ok(mebibytes.at(-1) - mebibytes[0] < (photo.width * photo.height * 4) / 2 ** 20);

    await alignEyes(page, photo);
    await expectPortrait(t, page, 'page-face-from-large-photo');
});

test('a turned photo of 64 megapixels reaches the eye dots upright, in bounded memory that is freed again', async (t) => {
    const { page, start } = await prepare(t);
    const photo = await turnedPhoto(page, { side: 8000, scale: 13 });
    await start();
    await hover(page, PLACES.upload);

    // The page's memory never shrinks. Each read must fit in 256 MiB more, and leave the room for the next.
    const mebibytes = async () => page.evaluate(() => window.memory.buffer.byteLength / 2 ** 20);
    const before = await mebibytes();
    const read = [];
    for (const button of [PLACES.upload, PLACES.back, PLACES.back, PLACES.back]) {
        const started = Date.now();
        await choosePhoto(page, photo.file, button);
        await hover(page, PLACES.back, false);
        await hover(page, PLACES.continue);
        t.diagnostic(`from the pick to the eye dots: ${Date.now() - started} ms`);
        read.push(await mebibytes());
    }
    t.diagnostic(`memory in MiB: ${before}, then ${read.join(', ')}; the file has ${photo.file.buffer.length >> 20} MiB`);
    assert.ok(read[0] - before <= 256);
    assert.ok(read.at(-1) - read[0] < photo.file.buffer.length / 2 ** 20 + 16);

    await alignEyes(page, photo);
    await expectPortrait(t, page, 'page-face-from-turned-photo');
});
