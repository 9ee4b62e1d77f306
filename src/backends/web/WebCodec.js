export class WebCodec {
    /** A copy of the file, outside the program's memory, made of the pieces between each pair of offsets. */
    fileOf(bytes, offsets) {
        const pieces = [];
        for (let i = 0; i < offsets.length; i += 2) pieces.push(bytes.subarray(offsets[i], offsets[i + 1]));
        return new Blob(pieces);
    }

    /** The picture in a file, decoded and reduced by the browser to width × height, as ImageData; or nothing. */
    async decodeToFit(signal, file, width, height) {
        const options = {
            resizeWidth: width,
            resizeHeight: height,
            resizeQuality: 'high',
            premultiplyAlpha: 'none',
            colorSpaceConversion: 'none',
        };
        try {
            const picture = await createImageBitmap(file, options);
            if (signal.aborted) {
                picture.close();
                return undefined;
            }
            const context = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
            context.drawImage(picture, 0, 0);
            picture.close();
            return context.getImageData(0, 0, width, height);
        } catch {
            return undefined;
        }
    }
}
