// The desktop and phone pages in Debian's WebKitGTK, driven over classic WebDriver, with a sound output that nobody
// hears. Like Safari, it holds sound back until a click.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, readdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { test } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import {
    atEnd, pixelStatistics, saveScreen, startDisplay, startServer, startSoundServer, until,
} from './support.js';
import { blue, red, untilFace, watchSongs } from './visit.js';

const DESKTOP = { width: 1280, height: 720 };
/** Three quarters of the phone's stage of 640 × 1280 units: the window is at least 447 pixels wide. */
const PHONE = { width: 480, height: 960 };
const SCREEN = { width: 1600, height: 1100 };
const TESSMAR_BUTTON = [88, 92];
/** A box of the phone's player chooser, in the phone's pixels, and its colour. */
const CHOOSER = { clip: { x: 54, y: 506, width: 6, height: 6 }, is: ([r, g, b]) => r < 130 && g > 170 && b > 170 };
/** From the click that lets sound out, a song that has not begun by then did not begin at the click. */
const PROMPTLY = 3000;

function miniBrowser() {
    const folders = readdirSync('/usr/lib').map((folder) => join('/usr/lib', folder, 'webkit2gtk-4.1/MiniBrowser'));
    return process.env.MINIBROWSER ?? folders.find(existsSync);
}

async function freePort() {
    const server = createServer().listen(0, '127.0.0.1');
    await new Promise((resolve) => server.once('listening', resolve));
    const { port } = server.address();
    await new Promise((resolve) => server.close(resolve));
    return port;
}

/** Runs in the page: notes its errors and warnings, which classic WebDriver cannot read. */
function watchErrors() {
    window.errorsSeen = [];
    for (const kind of ['error', 'warn']) {
        const original = console[kind];
        console[kind] = (...words) => {
            window.errorsSeen.push(words.join(' '));
            original.apply(console, words);
        };
    }
    const note = (what, stack) => window.errorsSeen.push(stack ? `${what} ${stack}` : what);
    window.addEventListener('error', ({ message, error }) => note(message, error?.stack));
    window.addEventListener('unhandledrejection', ({ reason }) => note(String(reason), reason?.stack));
}

/** Runs in the page: what it shows of itself, should the test fail. */
async function pageState() {
    let frames = 0;
    let counting = true;
    const count = () => {
        frames += 1;
        if (counting) requestAnimationFrame(count);
    };
    requestAnimationFrame(count);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    counting = false;
    return {
        visibility: document.visibilityState, focused: document.hasFocus(),
        activated: navigator.userActivation?.hasBeenActive, viewport: [innerWidth, innerHeight],
        framesInASecond: frames, loading: document.getElementById('loading')?.hidden === false,
        song: window.soundingSong?.(), errors: window.errorsSeen,
        fetched: performance.getEntriesByType('resource').map(({ name }) => name),
    };
}

/**
 * A MiniBrowser of its own, with `env` added to its environment, as a page of support.js's kind: `screenshot`,
 * `evaluate` of a function with one argument, and besides `goto`, `click`, `setSize` and `sound` (the prompt's box).
 */
async function openWebKit(t, env) {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env: { ...process.env, ...env }, stdio: 'ignore' });
    atEnd(t, () => driver.kill());
    const call = async (method, path, body) => {
        const reply = await fetch(`http://127.0.0.1:${port}${path}`, { method, body: body && JSON.stringify(body) });
        const { value } = await reply.json();
        assert.ok(!value?.error, `${path}: ${value?.message}`);
        return value;
    };
    await until('the driver', () => call('GET', '/status').catch(() => false));
    const options = { binary: miniBrowser(), args: ['--automation'] };
    const { sessionId } = await call('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': options } },
    });
    atEnd(t, () => call('DELETE', `/session/${sessionId}`));
    const session = (method, path, body) => call(method, `/session/${sessionId}${path}`, body);

    const evaluate = (action, argument) => {
        const script = `const done = arguments[1]; Promise.resolve((${action})(arguments[0])).then(done);`;
        return session('POST', '/execute/async', { script, args: [argument ?? null] });
    };
    const crop = async ([png, { x, y, width, height }]) => {
        const picture = await createImageBitmap(new Blob([Uint8Array.from(atob(png), (c) => c.charCodeAt(0))]));
        const canvas = new OffscreenCanvas(width, height);
        canvas.getContext('2d').drawImage(picture, x, y, width, height, 0, 0, width, height);
        const bytes = new Uint8Array(await (await canvas.convertToBlob()).arrayBuffer());
        return btoa(String.fromCharCode(...bytes));
    };
    const pointer = (x, y) => [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) }, { type: 'pointerDown', button: 0 },
        { type: 'pointerUp', button: 0 }];
    return {
        evaluate,
        async screenshot({ clip, path } = {}) {
            const png = await session('GET', '/screenshot');
            const bytes = Buffer.from(clip ? await evaluate(crop, [png, clip]) : png, 'base64');
            if (path) writeFileSync(path, bytes);
            return bytes;
        },
        async goto(url) {
            await session('POST', '/url', { url });
            await until('the program', () => evaluate(() => Boolean(window.visualiser)));
            // The program plays no song before a click, so this comes in time. Errors are seen from here on.
            await evaluate(watchSongs);
            await evaluate(watchErrors);
        },
        click: (x, y) => session('POST', '/actions', {
            actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: pointer(x, y) }],
        }),
        /** The window's bars take some of its height, so it is sized twice. */
        async setSize({ width, height }) {
            await session('POST', '/window/rect', { width, height });
            // A busy WebKit may answer before the page has its new size.
            const inner = await until('the new size', async () => {
                const [innerW, innerH] = await evaluate(() => [innerWidth, innerHeight]);
                return innerW === width && innerH <= height && [innerW, innerH];
            });
            await session('POST', '/window/rect', { width: 2 * width - inner[0], height: 2 * height - inner[1] });
        },
        sound: () => evaluate(() => {
            const prompt = document.getElementById('sound');
            return prompt.hidden ? null : prompt.getBoundingClientRect().toJSON();
        }),
    };
}

const colour = (page) => ({ colour: async (clip) => (await pixelStatistics(page, clip)).mean });
const song = (page) => page.evaluate(() => window.soundingSong());

async function visit(page, url) {
    await page.setSize(DESKTOP);
    await page.goto(url);

    // The first song is there, waiting for the click, once the face is shown.
    const prompt = await until('the sound prompt', () => page.sound());
    await untilFace(colour(page), DESKTOP, red);
    // As a visitor looks first: a song that waited loaded has stood as long again after the click.
    await sleep(5000);
    await page.click(prompt.x + prompt.width / 2, prompt.y + prompt.height / 2);
    const clicked = Date.now();
    await until('the first song', async () => {
        assert.ok(Date.now() - clicked < PROMPTLY, 'the first song did not begin at the click');
        return (await song(page)) === 'AR-Amber Mile.mp3';
    });
    // Its time may stand for a second while the sound output settles, and then goes on.
    const begun = await page.evaluate(() => window.soundingElement()?.currentTime);
    await sleep(4000);
    assert.equal(await song(page), 'AR-Amber Mile.mp3');
    assert.ok((await page.evaluate(() => window.soundingElement()?.currentTime)) > begun + 2, 'the first song stood still');
    assert.equal(await page.sound(), null);
    await untilFace(colour(page), DESKTOP, red);
    await saveScreen(page, 'desktop-webkit');

    // A button ignores clicks while it comes in.
    await until('a click on a lifestyle', async () => {
        await page.click(...TESSMAR_BUTTON);
        await sleep(1000);
        return (await song(page)) !== 'AR-Amber Mile.mp3';
    });
    await untilFace(colour(page), DESKTOP, blue);
    // Under a heavy load WebKit has once held a song at its start until the list gave it up and played the next.
    await until('a song of the lifestyle', async () => (await song(page))?.startsWith('TS-'));

    await page.setSize(PHONE);
    await page.goto(`${url}mobile.html`);
    await until('the player chooser', async () => CHOOSER.is((await pixelStatistics(page, CHOOSER.clip)).mean));
    await saveScreen(page, 'mobile-webkit-chooser');
}

/** A scope for `atEnd`, like a test's, that ends when `end` is called. */
function scope() {
    let ending = async () => {};
    return { after: (steps) => (ending = steps), end: () => ending() };
}

/** Visits the pages in a WebKit of its own, and should that fail, prints what the page showed. */
async function visitInWebKit(t, tried) {
    const [{ url }, display, sound] = await Promise.all([startServer(t), startDisplay(t, SCREEN), startSoundServer(t)]);
    const page = await openWebKit(t, { DISPLAY: display, ...sound });
    await visit(page, url).catch(async (error) => {
        const state = await page.evaluate(pageState).catch((failure) => failure.message);
        console.log('The page as it stood:', JSON.stringify(state));
        await saveScreen(page, `webkit-failed-${tried}`).catch(() => {});
        throw error;
    });
}

/**
 * WebKitGTK has now and then, the more often the busier the machine, stopped the program as it started: with a trap
 * for memory out of bounds as it parsed one of its files (the same files every time, which never fail so elsewhere),
 * or with a start that stood still. It has also ended a page. So a visit that fails is made once more, in a new
 * browser, and the test fails if that fails too.
 */
const TRIES = 2;

test('webkit: the intro, the first song at the click, a lifestyle, and the phone to its player chooser', async () => {
    for (let tried = 1; ; tried += 1) {
        const attempt = scope();
        try {
            return await visitInWebKit(attempt, tried);
        } catch (error) {
            if (tried === TRIES) throw error;
            console.log(`The visit failed (${error.message}), so it is made once more.`);
        } finally {
            await attempt.end();
        }
    }
});
