// What the browser tests share. Whatever is started for a test `t` ends with it.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const ROOT = fileURLToPath(new URL('../..', import.meta.url));
export const PHONE = { viewport: { width: 390, height: 780 }, isMobile: true, hasTouch: true };
export const AUTOPLAY = '--autoplay-policy=no-user-gesture-required';

const SOFTWARE_GL = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
/** Generous, for a page that draws in software on a busy machine. */
const PATIENCE = 120_000;
const POLL = 200;

const endings = new WeakMap();

/** Like `t.after`, but latest first, and a step that fails does not keep the others from running. */
export function atEnd(t, step) {
    if (!endings.has(t)) {
        endings.set(t, []);
        t.after(async () => {
            const failures = [];
            for (const each of endings.get(t)) await (async () => each())().catch((error) => failures.push(error));
            if (failures.length) throw failures[0];
        });
    }
    endings.get(t).unshift(step);
}

/** Resolves to the first truthy result of `probe`. `what` names it, should it never come. */
export async function until(what, probe) {
    for (const end = Date.now() + PATIENCE; Date.now() < end; await sleep(POLL)) {
        const result = await probe();
        if (result) return result;
    }
    assert.fail(`Waited in vain for ${what}`);
}

/** A folder that is removed at the end of the test `t`. */
export function temporaryFolder(t) {
    const folder = mkdtempSync(join(tmpdir(), 'glimmora-'));
    atEnd(t, () => rmSync(folder, { recursive: true, force: true, maxRetries: 5 }));
    return folder;
}

/** A mono WAV file of a sine. */
export function toneFile(hertz, seconds, rate = 32_000) {
    const samples = new Int16Array(rate * seconds).map((_, n) => 20_000 * Math.sin((2 * Math.PI * hertz * n) / rate));
    const size = samples.byteLength;
    const parts = ['RIFF', [size + 36], 'WAVEfmt ', [16, 0x10001, rate, rate * 2, 0x100002], 'data', [size]];
    const header = parts.map((part) => Buffer.from(Array.isArray(part) ? Uint32Array.from(part).buffer : part));
    return Buffer.concat([...header, Buffer.from(samples.buffer)]);
}

/** Starts a server that lasts as long as the test `t`, and resolves to the line that it prints once it listens. */
export async function startProcess(t, command, args) {
    const child = spawn(command, args, { cwd: ROOT, stdio: ['ignore', 'pipe', 'inherit'] });
    atEnd(t, () => child.kill());
    const died = once(child, 'exit').then(() => assert.fail(`${command} ended before it listened`));
    const [line] = await Promise.race([once(createInterface(child.stdout), 'line'), died]);
    return line;
}

/** Starts an X server of its own with one screen of that size, and resolves to its display's name, such as ":3". */
export async function startDisplay(t, { width, height }, flags = []) {
    const screen = ['-screen', '0', `${width}x${height}x24`, ...flags];
    return `:${await startProcess(t, 'Xvfb', ['-displayfd', '1', '-noreset', '-nolisten', 'tcp', ...screen])}`;
}

/** A sound server whose only output is a null sink. Resolves to what a client needs in its environment. */
export async function startSoundServer(t) {
    const folder = temporaryFolder(t);
    const args = ['-n', '--daemonize=no', '--exit-idle-time=-1', '--load=module-null-sink',
        '--load=module-native-protocol-unix auth-anonymous=1'];
    const env = { ...process.env, XDG_RUNTIME_DIR: folder, HOME: folder };
    const server = spawn('pulseaudio', args, { env, stdio: 'ignore' });
    atEnd(t, () => server.kill());
    const socket = join(folder, 'pulse', 'native');
    await until('the sound server', () => existsSync(socket) || server.exitCode !== null);
    assert.equal(server.exitCode, null, 'pulseaudio ended');
    return { PULSE_SERVER: `unix:${socket}` };
}

/** Starts glimmora-server on a free port with an empty data folder. `url` ends in a slash. */
export async function startServer(t, ...flags) {
    const data = mkdtempSync(join(tmpdir(), 'glimmora-'));
    const args = ['--site', 'build/site', '--data', data, '--port', '0', ...flags];
    const url = await startProcess(t, 'build/native/bin/glimmora-server', args);
    atEnd(t, () => rmSync(data, { recursive: true, force: true }));
    return { url, data };
}

/** Starts a site of another origin, answered by `handler(request, response)`, and resolves to its address. */
export async function startOtherSite(t, handler) {
    const server = createServer(handler).listen(0, '127.0.0.1');
    atEnd(t, () => server.close().closeAllConnections());
    await once(server, 'listening');
    return `http://127.0.0.1:${server.address().port}/`;
}

/**
 * A blank page in a Chromium of its own, started with `args`; the other options are those of its context.
 * The test fails if it leaves anything in `page.errors`, which collects console errors and uncaught exceptions.
 */
export async function newPage(t, { args = [], ...context } = {}) {
    const executablePath = process.env.CHROMIUM ?? '/usr/bin/chromium';
    const browser = await chromium.launch({ executablePath, args: [...SOFTWARE_GL, ...args] });
    const page = await browser.newPage({ viewport: { width: 1280, height: 720 }, ...context });
    page.setDefaultTimeout(PATIENCE);

    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    page.on('console', (message) => {
        // Chromium reports a misuse of WebGL as a mere warning.
        if (message.type() === 'error' || /INVALID_/.test(message.text())) page.errors.push(message.text());
    });
    atEnd(t, () => browser.close());
    atEnd(t, () => assert.deepEqual(page.errors, []));
    return page;
}

/** Opens one of the site's pages, with these options in place of options.json, and waits for the program to start. */
export async function openPage(page, url, options) {
    if (options) await page.route('**/options.json', (route) => route.fulfill({ json: options }));
    await page.goto(url);
    await page.waitForFunction(() => window.visualiser);
}

/** Lets the page mount one of programs/, as if it were in the site's folder. */
export function serveProgram(page, build) {
    return page.route(`**/glimmora-${build}.*`, (route) => {
        const path = join(ROOT, 'build/web/test-programs', route.request().url().split('/').at(-1));
        return route.fulfill({ path, headers: { 'Access-Control-Allow-Origin': '*' } });
    });
}

/** Takes the canvas's context away, gives it back, and lets the program draw again. */
export function loseAndRestoreContext(page) {
    return page.locator('canvas').evaluate(async (canvas) => {
        const next = (type) => new Promise((resolve) => canvas.addEventListener(type, () => setTimeout(resolve, 100)));
        const control = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
        control.loseContext();
        await next('webglcontextlost');
        control.restoreContext();
        await next('webglcontextrestored');
        for (let frame = 0; frame < 3; ++frame) await new Promise(requestAnimationFrame);
    });
}

/** Tells the page that it has been hidden or shown, which a headless browser never does by itself. */
export function setHidden(page, hidden) {
    return page.evaluate((value) => {
        Object.defineProperty(document, 'hidden', { value, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
}

/** Puts two fingers either side of a point, `from` CSS pixels apart, and moves them until they are `to` apart. */
export async function pinch(page, { x, y }, from, to) {
    const session = await page.context().newCDPSession(page);
    const fingers = (gap) => [-1, 1].map((side, id) => ({ id, x: x + (side * gap) / 2, y }));
    const touch = (type, touchPoints) => session.send('Input.dispatchTouchEvent', { type, touchPoints });
    await touch('touchStart', fingers(from));
    for (const part of [0.5, 1]) await touch('touchMove', fingers(from + (to - from) * part));
    await touch('touchEnd', []);
}

/** Writes build/screens/<name>.png. */
export function saveScreen(page, name) {
    // Puppeteer, unlike Playwright, makes no folders.
    mkdirSync(join(ROOT, 'build/screens'), { recursive: true });
    return page.screenshot({ path: join(ROOT, 'build/screens', `${name}.png`) });
}

/**
 * What the page shows within `clip` ({ x, y, width, height }), or all of it: its `width` and `height` in pixels, its
 * `mean` red, green and blue, and the share of its pixels that are `lit`.
 */
export async function pixelStatistics(page, clip) {
    // Playwright gives a Buffer, and Puppeteer bytes.
    const png = Buffer.from(await page.screenshot({ clip })).toString('base64');
    return page.evaluate(async (png) => {
        const LIT = 48;
        const picture = await createImageBitmap(new Blob([Uint8Array.from(atob(png), (c) => c.charCodeAt(0))]));
        const { width, height } = picture;
        const context = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
        context.drawImage(picture, 0, 0);
        const { data } = context.getImageData(0, 0, width, height);

        const sums = [0, 0, 0];
        let lit = 0;
        for (let at = 0; at < data.length; at += 4) {
            for (let channel = 0; channel < 3; ++channel) sums[channel] += data[at + channel];
            lit += Math.max(data[at], data[at + 1], data[at + 2]) > LIT;
        }
        return { width, height, mean: sums.map((sum) => sum / (width * height)), lit: lit / (width * height) };
    }, png);
}
