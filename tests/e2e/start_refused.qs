# An edition start that cannot load one of its files shows a message naming the file and does not
# open the edition: the edition choice stays, no menu shows and nothing is written. Here the no-tax
# balance-sheet registry has a 26th line (one more than its grid has rows), and in the tax edition a
# folder stands where the counter file should be.
file folder data03no2.txt
click Form1.Option2
click Form1.Command1
click Form18.Command1
show messages
show forms
echo -- the other edition: the counter is a folder
click Form18.Command2
show messages
show forms
show Form19.Text1
echo -- a second try meets the same file
click Form18.Command1
show messages
show forms
