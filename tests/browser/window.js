// The visit of visit.js, to the windowed program on an X server of its own.

import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { once } from 'node:events';
import {
    closeSync, cpSync, existsSync, fstatSync, openSync, readFileSync, readSync, readdirSync, writeFileSync,
} from 'node:fs';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { promisify } from 'node:util';
import { ROOT, atEnd, startDisplay, startProcess, temporaryFolder, toneFile, until } from './support.js';

const SCREEN = { width: 1280, height: 720 };
/** Full screen takes a window manager. This one puts windows in the corner, without a frame, and binds no keys. */
const WINDOW_MANAGER = `<openbox_config xmlns="http://openbox.org/3.4/rc">
    <theme><keepBorder>no</keepBorder></theme><keyboard/><mouse/><applications>
    <application class="*"><decor>no</decor><position force="yes"><x>0</x><y>0</y></position></application>
    </applications></openbox_config>`;

/** Makes each song a tone of its own, so that it can be told by ear, and returns the pitches by file name. */
function replaceSongs(site, lengths) {
    const [LOWEST, STEP, SECONDS, RATE] = [300, 100, 240, 8000];
    const folder = join(site, 'assets/music');
    const pitches = readdirSync(folder).map((name, index) => [name, LOWEST + STEP * index]);
    for (const [name, hertz] of pitches)
        writeFileSync(join(folder, name), toneFile(hertz, lengths[name] ?? SECONDS, RATE));
    return pitches;
}

/** The song at the end of what SDL has written in place of playing it: null for silence, undefined for other sounds. */
function lastHeard(recording, pitches) {
    const [RATE, FRAMES, FRAME_SIZE, SILENT] = [44_100, 4410, 8, 1e-8];
    const stereo = new Float32Array(2 * FRAMES);
    const file = openSync(recording, 'a+');
    const written = Math.floor(fstatSync(file).size / FRAME_SIZE);
    readSync(file, stereo, 0, stereo.byteLength, Math.max(0, written - FRAMES) * FRAME_SIZE);
    closeSync(file);

    const left = stereo.filter((_, index) => index % 2 === 0);
    const mean = (term) => left.reduce((sum, sample, n) => sum + term(sample, n), 0) / FRAMES;
    const power = mean((sample) => sample ** 2);
    const powerAt = (hertz) => {
        const part = (wave) => mean((sample, n) => sample * wave((2 * Math.PI * hertz * n) / RATE));
        return 2 * (part(Math.sin) ** 2 + part(Math.cos) ** 2);
    };
    return power < SILENT ? null : pitches.find(([, hertz]) => powerAt(hertz) > 0.9 * power)?.[0];
}

/** Xvfb keeps its screen in a file that ends in the pixels, as blue, green, red and a spare byte. */
function meanColour(screenFile, clip) {
    const pixels = readFileSync(screenFile).subarray(-4 * SCREEN.width * SCREEN.height);
    const [left, top, width, height] = [clip.x, clip.y, clip.width, clip.height].map(Math.round);
    return [2, 1, 0].map((channel) => {
        let sum = 0;
        for (let y = top; y < top + height; ++y)
            for (let x = left; x < left + width; ++x) sum += pixels[4 * (y * SCREEN.width + x) + channel];
        return sum / (width * height);
    });
}

/**
 * `songSeconds` cuts songs short, by file name, and the programs in the folder `tools` come before the system's.
 * The test fails if the program prints anything.
 */
export async function visitWindow(t, site, size, { build = 'glimmora', songSeconds = {}, tools } = {}) {
    const folder = temporaryFolder(t);
    const pitches = replaceSongs(site, songSeconds);
    // The program looks for the application folder from where it lies.
    const binary = join(site, '../native/bin', build);
    cpSync(join(ROOT, 'build/native/bin', build), binary);

    const screenFile = join(folder, 'Xvfb_screen0');
    atEnd(t, () => until('the end of Xvfb', () => !existsSync(screenFile)));
    const display = await startDisplay(t, SCREEN, ['-fbdir', folder]);
    const recording = join(folder, 'sound.raw');
    const env = {
        ...process.env, DISPLAY: display, HOME: folder, PATH: [tools ?? [], process.env.PATH].flat().join(':'),
        SDL_VIDEODRIVER: 'x11', SDL_AUDIODRIVER: 'disk', SDL_DISKAUDIOFILE: recording,
    };
    const run = (command, args, stdio) => {
        const child = spawn(command, args, { env, stdio });
        atEnd(t, () => child.kill('SIGKILL'));
        return child;
    };
    const xdotool = async (...args) => (await promisify(execFile)('xdotool', args.map(String), { env })).stdout.trim();
    const ask = (...args) => xdotool(...args).catch(() => '');

    writeFileSync(join(folder, 'openbox.xml'), WINDOW_MANAGER);
    run('openbox', ['--sm-disable', '--config-file', join(folder, 'openbox.xml')], 'ignore');
    await until('the window manager', () => ask('get_num_desktops'));

    const complaints = [];
    atEnd(t, () => assert.deepEqual(complaints.filter((line) => !/SDL disk i\/o|sound\.raw/.test(line)), []));
    let program, window;
    const hasSize = async ({ width, height }) =>
        (await ask('getwindowgeometry', window)).includes(`${width}x${height}`);

    return {
        async start() {
            if (program?.kill()) assert.deepEqual(await once(program, 'exit'), [0, null]);
            program = run(binary, [], ['ignore', 'ignore', 'pipe']);
            createInterface(program.stderr).on('line', (line) => complaints.push(line));
            await until('the window', async () => (await ask('getactivewindow', 'getwindowpid')) === `${program.pid}`);
            window = await xdotool('getactivewindow');
            await until('its size', () => ask('windowsize', window, size.width, size.height).then(() => hasSize(size)));
            await xdotool('windowmove', window, 0, 0);
        },
        click: (x, y) => xdotool('mousemove', Math.round(x), Math.round(y), 'click', 1),
        press: (keys) => xdotool('key', keys.replace('Enter', 'Return')),
        type: (text) => xdotool('type', text),
        colour: (clip) => meanColour(screenFile, clip),
        song: () => lastHeard(recording, pitches),
        isFullScreen: () => hasSize(SCREEN),
    };
}
