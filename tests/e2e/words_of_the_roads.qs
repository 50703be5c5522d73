# What the messages say names the road that works and the book they speak of. A registry file
# replaced by a folder: the save names the folder and, once, the road back (the folder moved away,
# the save again), and that save writes back everything the registry holds, a registration not saved
# included; the messages of a registry file deleted behind the program name the registry. The end's
# question over input not saved, asked from the settings screen, names the registry and the button
# that saves it. An empty tax journal file taken up, then deleted: the books hold no entry, so opening
# the journal is the first day's, and its screen does not open without a file.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command1
click Form4.Command2
file remove data03ba.txt
file folder data03ba.txt
select Form6.List2 620
type Form6.Text2 500,000
click Form6.Command3
click Form6.Command5
show messages
file rmdir data03ba.txt
click Form6.Command4
show messages
click Form6.Command5
show messages
show file data03ba.txt
echo -- the end's question names the registry
select Form6.List2 100
type Form6.Text2 400,000
click Form6.Command3
click Form6.Command6
click Form13.Command1
answer confirm no
close Form4
show messages
show forms
click Form4.Command2
click Form6.Command1
show messages
click Form7.Command6
click Form13.Command7
restart
echo -- the next start
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command1
click Form4.Command2
show Form6.MSFlexGrid1(1)
show Form6.MSFlexGrid1(23)
echo -- the tax edition: an empty journal file taken up, then deleted
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command5
show forms
click Form25.Command3
file remove data03ca2.txt
click Form19.Command5
show messages
show forms
